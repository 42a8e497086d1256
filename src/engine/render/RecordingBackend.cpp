/*
 * Keeps the current scissor and stencil state as it is set and copies it into each draw, so that a
 * recorded draw can be checked by itself. Starting a frame resets that state and the draws, while
 * textures and the frame count carry on across frames.
 */
#include "engine/render/RecordingBackend.h"

namespace eng {

TextureHandle RecordingBackend::createTexture(int width, int height, const std::uint8_t*, bool smooth) {
    // A refused size uses up no handle. Handles count up from 1 and are not reused after a
    // release, so a stale one finds nothing.
    if (width <= 0 || height <= 0) return 0;
    textures_[next_] = {width, height, smooth};
    return next_++;
}

void RecordingBackend::updateTexture(TextureHandle texture, int, int, int, int, const std::uint8_t*) {
    if (auto it = textures_.find(texture); it != textures_.end()) ++it->second.updates;
}

void RecordingBackend::releaseTexture(TextureHandle texture) { textures_.erase(texture); }

void RecordingBackend::beginFrame(int width, int height, Color clear) {
    // Cleared here and not in endFrame, so that a finished frame can still be read.
    draws_.clear();
    scissor_.reset();
    stencil_ = StencilMode::Off;
    level_ = 0;
    width_ = width;
    height_ = height;
    clear_ = clear;
    inFrame_ = true;
}

void RecordingBackend::drawTriangles(const Vertex* vertices, int vertexCount, const std::uint16_t* indices,
                                     int indexCount, TextureHandle texture, Blend blend) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    // The arrays are copied, so the record outlives the caller's buffers.
    draws_.push_back({std::vector<Vertex>(vertices, vertices + vertexCount),
                      std::vector<std::uint16_t>(indices, indices + indexCount), texture, blend, scissor_, stencil_,
                      level_});
}

void RecordingBackend::setScissor(const Rect* rect) {
    if (rect)
        scissor_ = *rect;
    else
        scissor_.reset();
}

void RecordingBackend::setStencil(StencilMode mode, int level) {
    stencil_ = mode;
    level_ = level;
}

void RecordingBackend::endFrame() {
    inFrame_ = false;
    ++frames_;
}

bool RecordingBackend::readPixels(std::vector<std::uint8_t>&, int&, int&) { return false; }

int RecordingBackend::triangleCount() const {
    int n = 0;
    // Whole triangles only: 7 indices count as 2.
    for (const auto& d : draws_) n += int(d.indices.size() / 3);
    return n;
}

int RecordingBackend::blendedDrawCount() const {
    int n = 0;
    for (const auto& d : draws_) n += d.blend != Blend::None;
    return n;
}

} // namespace eng
