#pragma once

#include "engine/render/RenderBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// The drawing back end on OpenGL ES 2, and on WebGL 1 from the same source. It needs the window's
/// context current. Draws of a frame are recorded and sent to the GPU at `endFrame` in one upload,
/// so that the vertex buffers are never rewritten while the GPU reads them; buffers keep their size
/// from frame to frame, and a steady frame allocates nothing. `readPixels` reads the frame that
/// `endFrame` finished, so call it before the window swaps. A smooth texture is read through its
/// nearest texel in a draw that shows it texel for texel at whole pixels, where filtering would give
/// the same colour at four times the reads.
///
/// With partial redraw on, a frame is compared with the one before, call by call (state, texture
/// and its content, vertices), and only the pixels that the differing calls cover, before and after,
/// are drawn again: into a canvas of its own (colour and stencil) that keeps the last frame and is
/// then copied to the window whole and unblended. Within each damaged rectangle a draw sends only
/// its triangles that meet it, and a draw with none is not sent. A frame that differs over much of the window is
/// drawn to the window directly, and one that does not differ at all is not drawn. Where the window
/// can show rectangles of its back buffer without swapping (`showThrough`), there is no canvas: the
/// back buffer keeps the last frame, the damage is drawn into it and only the damage is shown.
class Window;

class GlesBackend final : public eng::RenderBackend {
public:
    /// How the last frame reached the window.
    enum class FramePath : std::uint8_t {
        Direct,    // drawn whole, straight to the window
        Partial,   // its damage drawn into the canvas, which was copied to the window
        Unchanged, // the same as the frame before: nothing drawn, nothing to show
        Shown,     // its damage drawn into the window's back buffer and shown from there, without a swap
    };

    /// Null with `error` set when the context lacks what drawing needs.
    static std::unique_ptr<GlesBackend> create(std::string& error);
    ~GlesBackend() override;
    GlesBackend(const GlesBackend&) = delete;
    GlesBackend& operator=(const GlesBackend&) = delete;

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
    bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;

    bool lastFrameShown() const override { return lastPath_ == FramePath::Unchanged || lastPath_ == FramePath::Shown; }
    void windowLost() override;

    /// Off by default, so that every frame is drawn whole; the setting holds until changed. It stays
    /// off where the context cannot make the canvas.
    void setPartialRedraw(bool on);
    /// The window whose context this is, to show partial frames through where it can show part of its
    /// back buffer; null for none. The back end then takes every frame that it does not show itself
    /// to be swapped, after which the back buffer is drawn whole again, and `readPixels` cannot read a
    /// frame that was not drawn since a swap. The window outlives the back end.
    void showThrough(Window* window);
    [[nodiscard]] FramePath lastFramePath() const { return lastPath_; }
    /// Pixels drawn again in the last frame (the whole window unless it was partial).
    [[nodiscard]] long lastFrameDamage() const { return lastDamage_; }
    /// GPU calls of the last frame (draws, binds and state changes), for tuning and tests.
    [[nodiscard]] int lastFrameCalls() const { return lastFrameCalls_; }
    /// What the last frame sent the driver to draw: calls, and the triangles in them. A frame drawn in
    /// part sends only the triangles that meet its damage.
    struct Sent {
        int draws = 0, triangles = 0;
    };
    [[nodiscard]] Sent lastFrameSent() const { return lastFrameSent_; }

private:
    struct State;
    struct Command;
    explicit GlesBackend(std::unique_ptr<State> state);
    void flush();

    std::unique_ptr<State> s_;
    int lastFrameCalls_ = 0;
    Sent lastFrameSent_;
    FramePath lastPath_ = FramePath::Direct;
    long lastDamage_ = 0;
};

} // namespace platform
