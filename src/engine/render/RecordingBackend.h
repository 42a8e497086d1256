#pragma once

#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace eng {

/// A back end that draws nothing and remembers every call, for tests of the drawing layer: the draws
/// of the last frame with the scissor and stencil state each was made under, and the live textures.
class RecordingBackend final : public RenderBackend {
public:
    struct Draw {
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
        TextureHandle texture;
        Blend blend;
        std::optional<Rect> scissor;
        StencilMode stencil;
        int stencilLevel;
    };
    struct TextureInfo {
        int width, height;
        bool smooth;
        int updates = 0;
    };

    TextureHandle createTexture(int width, int height, const std::uint8_t* rgba, bool smooth) override;
    void updateTexture(TextureHandle texture, int x, int y, int width, int height, const std::uint8_t* rgba) override;
    void releaseTexture(TextureHandle texture) override;

    void beginFrame(int width, int height, Color clear) override;
    void drawTriangles(const Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount,
                       TextureHandle texture, Blend blend) override;
    void setScissor(const Rect* rect) override;
    void setStencil(StencilMode mode, int level) override;
    void endFrame() override;
    /// Draws nothing, so it has no pixels to give.
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    /// The draws of the frame in progress, or of the last one once it has ended.
    [[nodiscard]] const std::vector<Draw>& draws() const { return draws_; }
    /// Triangles drawn in the frame, and how many of their draws blend.
    [[nodiscard]] int triangleCount() const;
    [[nodiscard]] int blendedDrawCount() const;
    [[nodiscard]] const std::map<TextureHandle, TextureInfo>& textures() const { return textures_; }
    [[nodiscard]] int frameCount() const { return frames_; }
    [[nodiscard]] int frameWidth() const { return width_; }
    [[nodiscard]] int frameHeight() const { return height_; }
    [[nodiscard]] Color clearColor() const { return clear_; }
    [[nodiscard]] bool inFrame() const { return inFrame_; }

private:
    std::vector<Draw> draws_;
    std::map<TextureHandle, TextureInfo> textures_;
    TextureHandle next_ = 1;
    std::optional<Rect> scissor_;
    StencilMode stencil_ = StencilMode::Off;
    int level_ = 0;
    int frames_ = 0, width_ = 0, height_ = 0;
    Color clear_;
    bool inFrame_ = false;
};

} // namespace eng
