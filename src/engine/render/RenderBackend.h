#pragma once

#include "engine/geom/Geometry.h"

#include <cstdint>
#include <vector>

namespace eng {

/// A texture of the back end; 0 is none.
using TextureHandle = std::uint32_t;

/// One vertex in window pixels, with texture coordinates (0 to 1 across the texture) and a
/// premultiplied colour (red in the lowest byte).
struct Vertex {
    float x, y, u, v;
    std::uint32_t color;
};

enum class Blend : std::uint8_t {
    None,   // opaque: written as is
    Normal, // premultiplied source over
    Add,    // glow and particles
};

/// How drawing uses the stencil buffer. Masks nest: while writing level n, drawn shapes raise the
/// stencil from n-1 to n; while testing level n only pixels at n are drawn. While writing or erasing,
/// a textured draw counts only where the texture's alpha reaches the vertex alpha, so that a picture
/// mask gives its threshold as the alpha of its colour; untextured shapes count wholly.
enum class StencilMode : std::uint8_t {
    Off,   // no masking
    Write, // draws go to the stencil only, at the level given
    Test,  // draws pass where the stencil equals the level given
    Erase, // draws lower the stencil from the level given back by one
};

/// What the drawing layer needs of the GPU; the OpenGL ES 2 / WebGL back end implements it, and a
/// recording one serves tests. Calls come from the one thread that runs frames.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    /// A texture of premultiplied RGBA pixels; `smooth` filters when scaled.
    virtual TextureHandle createTexture(int width, int height, const std::uint8_t* rgba, bool smooth) = 0;
    virtual void updateTexture(TextureHandle texture, int x, int y, int width, int height,
                               const std::uint8_t* rgba) = 0;
    virtual void releaseTexture(TextureHandle texture) = 0;

    /// Starts a frame of the given size in pixels; `clear` fills it first.
    virtual void beginFrame(int width, int height, Color clear) = 0;
    /// Draws indexed triangles; `texture` 0 draws plain colour.
    virtual void drawTriangles(const Vertex* vertices, int vertexCount, const std::uint16_t* indices, int indexCount,
                               TextureHandle texture, Blend blend) = 0;
    /// Limits drawing to a rectangle of window pixels, or lifts the limit with null.
    virtual void setScissor(const Rect* rect) = 0;
    virtual void setStencil(StencilMode mode, int level) = 0;
    virtual void endFrame() = 0;
    /// Whether the window already shows the frame that `endFrame` finished: it was the same as the
    /// one before, or the back end showed its changes itself, so that there is nothing to swap.
    [[nodiscard]] virtual bool lastFrameShown() const { return false; }
    /// The window's picture was lost or resized (uncovered, a new size): the next frame is drawn whole.
    virtual void windowLost() {}

    /// The pixels of the last frame, top row first, straight (not premultiplied) RGBA.
    virtual bool readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
};

} // namespace eng
