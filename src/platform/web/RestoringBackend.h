#pragma once

#include "engine/render/RenderBackend.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform {

/// A drawing back end that outlives the loss of its GL context. It keeps a copy of every texture's
/// pixels, draws through a back end made by `make`, and after `restore()` makes a new one and
/// uploads the copies again; the engine's texture handles stay as they were. While the context is
/// lost nothing is drawn. The copies cost as much memory again as the textures.
class RestoringBackend final : public eng::RenderBackend {
public:
    using Factory = std::function<std::unique_ptr<eng::RenderBackend>()>;
    /// Null when `make` gives no back end.
    static std::unique_ptr<RestoringBackend> create(Factory make);

    /// The context is gone: drawing stops until `restore`.
    void lose();
    /// The context is back: a new back end takes every texture; false if it could not be made.
    bool restore();
    [[nodiscard]] bool lost() const { return !inner_; }
    /// Frames begun on a live context so far.
    [[nodiscard]] int framesDrawn() const { return framesDrawn_; }

    eng::TextureHandle createTexture(int width, int height, const std::uint8_t* rgba, bool smooth) override;
    void updateTexture(eng::TextureHandle texture, int x, int y, int width, int height,
                       const std::uint8_t* rgba) override;
    void releaseTexture(eng::TextureHandle texture) override;
    void beginFrame(int width, int height, eng::Color clear) override;
    void drawTriangles(const eng::Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount,
                       eng::TextureHandle texture, eng::Blend blend) override;
    void setScissor(const eng::Rect* rect) override;
    void setStencil(eng::StencilMode mode, int level) override;
    void endFrame() override;
    [[nodiscard]] bool lastFrameShown() const override { return inner_ && inner_->lastFrameShown(); }
    void windowLost() override {
        if (inner_) inner_->windowLost();
    }
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

private:
    struct Copy {
        int width, height;
        bool smooth;
        std::vector<std::uint8_t> rgba;
        eng::TextureHandle inner = 0;
    };
    RestoringBackend(Factory make, std::unique_ptr<eng::RenderBackend> inner);
    [[nodiscard]] eng::TextureHandle innerOf(eng::TextureHandle texture) const;

    Factory make_;
    std::unique_ptr<eng::RenderBackend> inner_;
    std::unordered_map<eng::TextureHandle, Copy> copies_;
    eng::TextureHandle nextHandle_ = 1;
    bool inFrame_ = false;
    int framesDrawn_ = 0;
};

} // namespace platform
