#pragma once

#include "engine/render/RenderBackend.h"

#include <map>
#include <vector>

namespace eng {

/// A back end that draws nothing and remembers what it was asked, for tests of the drawing layer.
class RecordingBackend final : public RenderBackend {
public:
    struct Draw {
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
        TextureHandle texture;
        Blend blend;
        StencilMode stencil;
        int stencilLevel;
        bool scissored;
        Rect scissor;
    };

    TextureHandle createTexture(int width, int height, const std::uint8_t*, bool) override {
        TextureHandle h = next_++;
        textures_[h] = {width, height};
        return h;
    }
    void updateTexture(TextureHandle, int, int, int, int, const std::uint8_t*) override { ++updates; }
    void releaseTexture(TextureHandle texture) override { textures_.erase(texture); }
    void beginFrame(int width, int height, Color) override {
        draws.clear();
        frameWidth = width, frameHeight = height;
        ++frames;
    }
    void drawTriangles(const Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount,
                       TextureHandle texture, Blend blend) override {
        draws.push_back({{vertices, vertices + vertexCount},
                         {indices, indices + indexCount},
                         texture,
                         blend,
                         stencil_,
                         level_,
                         scissored_,
                         scissor_});
    }
    void setScissor(const Rect* rect) override {
        scissored_ = rect != nullptr;
        if (rect) scissor_ = *rect;
    }
    void setStencil(StencilMode mode, int level) override { stencil_ = mode, level_ = level; }
    void setAlphaThreshold(float threshold) override { alphaThreshold = threshold; }
    void endFrame() override {}
    bool readPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }

    /// Textures alive now.
    [[nodiscard]] std::size_t liveTextures() const { return textures_.size(); }

    std::vector<Draw> draws; // of the last frame
    int frames = 0, updates = 0, frameWidth = 0, frameHeight = 0;
    float alphaThreshold = 0;

private:
    std::map<TextureHandle, std::pair<int, int>> textures_;
    TextureHandle next_ = 1;
    StencilMode stencil_ = StencilMode::Off;
    int level_ = 0;
    bool scissored_ = false;
    Rect scissor_;
};

} // namespace eng
