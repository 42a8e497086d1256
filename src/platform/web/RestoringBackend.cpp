/*
 * Keeps textures and drawing usable across the loss of the GL context. The engine holds handles
 * made here, and `copies_` maps each to its pixels and to the handle in the current inner back
 * end. `lose()` drops that back end; textures may still be created, updated and released
 * meanwhile, on the copies alone, and `restore()` uploads the result. Drawing calls pass only
 * between a `beginFrame()` that found a back end and its `endFrame()`.
 */
#include "platform/web/RestoringBackend.h"

#include <algorithm>
#include <cstring>

namespace platform {

std::unique_ptr<RestoringBackend> RestoringBackend::create(Factory make) {
    // Tried once here, so that a failure shows as null and not as an object that starts out lost.
    auto inner = make();
    if (!inner) return nullptr;
    return std::unique_ptr<RestoringBackend>(new RestoringBackend(std::move(make), std::move(inner)));
}

RestoringBackend::RestoringBackend(Factory make, std::unique_ptr<eng::RenderBackend> inner)
    : make_(std::move(make)), inner_(std::move(inner)) {}

void RestoringBackend::lose() {
    // The old back end's objects died with the context; dropping it frees only its own memory.
    inner_.reset();
    // The loss may fall inside a frame; the drawing calls left in it then stop at this flag and do
    // not reach the null `inner_`.
    inFrame_ = false;
    for (auto& [handle, copy] : copies_) copy.inner = 0;
}

bool RestoringBackend::restore() {
    inner_.reset();
    inner_ = make_();
    if (!inner_) return false;
    // A texture that gets 0 here keeps its copy, and `drawTriangles()` leaves it out.
    for (auto& [handle, copy] : copies_)
        copy.inner = inner_->createTexture(copy.width, copy.height, copy.rgba.data(), copy.smooth);
    return true;
}

eng::TextureHandle RestoringBackend::innerOf(eng::TextureHandle texture) const {
    if (!texture) return 0;
    auto it = copies_.find(texture);
    return it == copies_.end() ? 0 : it->second.inner;
}

eng::TextureHandle RestoringBackend::createTexture(int width, int height, const std::uint8_t* rgba, bool smooth) {
    if (width <= 0 || height <= 0) return 0;
    Copy copy{width, height, smooth, {}};
    // Widened before multiplying; a 256x128 picture takes 131072 bytes.
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
    if (rgba)
        copy.rgba.assign(rgba, rgba + bytes);
    else
        copy.rgba.assign(bytes, 0);
    // While the context is lost the handle is valid all the same, and `restore()` does the upload.
    if (inner_) {
        copy.inner = inner_->createTexture(width, height, copy.rgba.data(), smooth);
        if (!copy.inner) return 0;
    }
    // Counted from 1, as 0 stands for no texture. The inner handle is not given out because it
    // changes with each restore.
    const eng::TextureHandle handle = nextHandle_++;
    copies_.emplace(handle, std::move(copy));
    return handle;
}

void RestoringBackend::updateTexture(eng::TextureHandle texture, int x, int y, int width, int height,
                                     const std::uint8_t* rgba) {
    auto it = copies_.find(texture);
    if (it == copies_.end() || !rgba) return;
    Copy& copy = it->second;
    // A rectangle that reaches outside is dropped whole, not clipped: in a texture 64 wide, x 60
    // with width 8 changes nothing.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > copy.width || y + height > copy.height) return;
    // Source rows are packed at `width`, the copy's at its own. In a copy 64 wide, with x 10 and y
    // 2, row 1 lands at byte (3 * 64 + 10) * 4 = 808.
    for (int row = 0; row < height; ++row)
        std::memcpy(&copy.rgba[(std::size_t(y + row) * std::size_t(copy.width) + std::size_t(x)) * 4],
                    rgba + std::size_t(row) * std::size_t(width) * 4, std::size_t(width) * 4);
    if (inner_ && copy.inner) inner_->updateTexture(copy.inner, x, y, width, height, rgba);
}

void RestoringBackend::releaseTexture(eng::TextureHandle texture) {
    auto it = copies_.find(texture);
    if (it == copies_.end()) return;
    if (inner_ && it->second.inner) inner_->releaseTexture(it->second.inner);
    copies_.erase(it);
}

void RestoringBackend::beginFrame(int width, int height, eng::Color clear) {
    inFrame_ = inner_ != nullptr;
    if (!inFrame_) return;
    ++framesDrawn_;
    inner_->beginFrame(width, height, clear);
}

void RestoringBackend::drawTriangles(const eng::Vertex* vertices, int vertexCount, const std::uint16_t* indices,
                                     int indexCount, eng::TextureHandle texture, eng::Blend blend) {
    if (!inFrame_) return;
    const eng::TextureHandle inner = innerOf(texture);
    if (texture && !inner) return; // a picture that did not reach the GPU is left out, not filled
    inner_->drawTriangles(vertices, vertexCount, indices, indexCount, inner, blend);
}

void RestoringBackend::setScissor(const eng::Rect* rect) {
    if (inFrame_) inner_->setScissor(rect);
}

void RestoringBackend::setStencil(eng::StencilMode mode, int level) {
    if (inFrame_) inner_->setStencil(mode, level);
}

void RestoringBackend::endFrame() {
    if (inFrame_) inner_->endFrame();
    inFrame_ = false;
}

bool RestoringBackend::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    return inner_ && inner_->readPixels(rgba, width, height);
}

} // namespace platform
