#pragma once

#include "engine/geom/Geometry.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

class Mask;

/// Seen through a tilted plane: a point of the window is pushed back by a tilt about the axes
/// through `pivot` and drawn in perspective from `focal` pixels away.
struct Projection {
    Point pivot;
    float tiltX = 0; // about the horizontal axis, radians; positive leans the top away
    float tiltY = 0; // about the vertical axis
    float focal = 1000;

    [[nodiscard]] Point apply(Point p) const;
    /// The point of the plane that is seen at `p`.
    [[nodiscard]] Point unapply(Point p) const;
};

/// Turns the tree's drawing into few back-end calls: shapes of one texture and one blend go in one
/// batch, what is opaque is written without blending, and what falls outside the window or the clip
/// is dropped. A shape joins an earlier batch of its texture and blend when nothing drawn since then
/// overlaps it, so the picture is the same as if every shape were drawn in order. A rectangle or
/// circle mask is a clip: it becomes a convex polygon in window pixels, nested ones intersect, and
/// every shape under it is cut to it here, so that what it keeps joins the batches like any other
/// shape. Other masks go through the stencil, which sends every waiting batch. A picture whose
/// texture knows where it is transparent (AlphaCells) is drawn as the part of its quad that can show
/// something: the box round what it shows, and that box less its empty corners, an octagon, when
/// that leaves out enough pixels to pay for the triangles it adds. Tint, additive
/// blending, masks and projections nest as stacks. A steady frame allocates nothing: the batches,
/// the clips and their buffers keep their size from frame to frame.
class Painter {
public:
    explicit Painter(RenderBackend& backend);

    [[nodiscard]] RenderBackend& backend() { return backend_; }
    /// Frames begun so far. A cache that reuses texture space asks it whether a region may still be
    /// waiting in this frame's batches.
    [[nodiscard]] std::uint64_t frameNumber() const { return frameNumber_; }
    /// The one T of this painter (a glyph atlas), made from the back end on first use and destroyed
    /// with the painter, so that its textures go while the back end is still there.
    template <class T>
    T& resource() {
        auto& slot = resources_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>(backend_);
        return *static_cast<T*>(slot.get());
    }

    void beginFrame(int widthPx, int heightPx, Color clear);
    void endFrame();

    /// A rectangle of one colour, `local` in the space that `m` maps to window pixels.
    void drawRect(const Rect& local, const Matrix& m, Color color, float alpha);
    /// The whole of `texture` stretched over `local`, trim included.
    void drawTexture(const Texture& texture, const Rect& local, const Matrix& m, float alpha, Color color = kWhite);
    /// The part `source` (design units of the untrimmed texture) stretched over `local`.
    void drawTexturePart(const Texture& texture, const Rect& source, const Rect& local, const Matrix& m, float alpha,
                         Color color = kWhite);
    /// Indexed triangles of points in local space, one colour each (or one for all when `colors`
    /// has a single entry); `uv` gives design units of `texture` when there is one.
    void drawTriangles(std::span<const Point> points, std::span<const Color> colors,
                       std::span<const std::uint16_t> indices, const Matrix& m, float alpha,
                       const Texture* texture = nullptr, std::span<const Point> uv = {});

    void pushTint(Color c);
    void popTint();
    void pushAdditive();
    void popAdditive();
    /// Starts clipping to `mask` under `m`; false when the mask hides everything, and then nothing
    /// is pushed and nothing under it need be drawn.
    bool pushMask(const Mask& mask, const Matrix& m);
    /// With false, every mask goes through the stencil: the reference that clipping is held to.
    void setClipping(bool on) { clipping_ = on; }
    void popMask(const Mask& mask, const Matrix& m);
    /// With false, pictures are drawn as whole quads: the reference that cut drawing is held to.
    void setCutting(bool on) { cutting_ = on; }
    void pushProjection(const Projection& p);
    void popProjection();
    /// A window point seen through the projections in force.
    [[nodiscard]] Point project(Point p) const;

    /// Back-end draw calls and quads of the frame so far, for the benchmark and tests.
    [[nodiscard]] int drawCalls() const { return drawCalls_; }
    [[nodiscard]] int shapes() const { return shapes_; }

private:
    struct Batch {
        TextureHandle texture = 0;
        Blend blend = Blend::Normal;
        Rect bounds; // of its shapes, in window pixels
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
    };
    /// Sends the waiting batches to the back end, in order.
    void flush();
    /// The batch that a shape of this texture and blend, covering `bounds`, joins: the latest one
    /// of the same kind with room for `vertices` that no later batch's bounds overlap, or a new one.
    Batch& batchFor(TextureHandle texture, Blend blend, const Rect& bounds, int vertices);
    [[nodiscard]] std::uint32_t packColor(Color c, float alpha) const;
    /// Whether `bounds` (window pixels) reaches into the window or the clip.
    [[nodiscard]] bool visible(const Rect& bounds) const;
    [[nodiscard]] Blend blendFor(bool opaqueSource, std::uint32_t packed) const;
    /// `uv` gives the texture coordinate of each corner, in the order of `corners`.
    void drawQuadPoints(const Point (&corners)[4], const Point (&uv)[4], TextureHandle texture, bool opaque,
                        std::uint32_t color);
    void drawMaskShape(const Mask& mask, const Matrix& m);
    /// Draws the part of the quad (`corners` and `uv` as for drawQuadPoints) that `texture`'s hull
    /// says may show something; false when cutting would not pay and the quad is to be drawn whole.
    bool drawCut(const Texture& texture, const Point (&corners)[4], const Point (&uv)[4], std::uint32_t color);

    /// A convex polygon in window pixels that every shape is cut to, its inside on the right of
    /// each edge as the window's y runs down; the intersection of the clips pushed so far.
    struct Clip {
        int start = 0, count = 0; // in clipPoints_
        Rect box, bounds;         // around it; and that within the window, where shapes may show
        bool rectangle = false;   // the same as its box, so a shape inside the box is inside it
    };
    /// The outline of `mask` under `m` in window pixels, when it is a convex polygon.
    bool outlineOf(const Mask& mask, const Matrix& m, std::vector<Point>& outline) const;
    /// Pushes `outline` cut by the clip in force; false when nothing of it is left.
    bool pushClip(std::vector<Point>& outline);
    /// Whether every one of `vertices` lies in the clip in force.
    [[nodiscard]] bool insideClip(const Vertex* vertices, int count) const;
    /// Cuts the convex polygon in `polygon_` to the clip in force; false when nothing is left.
    bool clipPolygon();
    /// Adds `polygon_`, a convex polygon, as a fan of triangles to the batch of its kind.
    void emitPolygon(TextureHandle texture, Blend blend);
    /// Sends the mesh gathered in `meshVertices_` and `meshIndices_` to the batch of its kind.
    void emitMesh(TextureHandle texture, Blend blend);

    RenderBackend& backend_;
    std::vector<Batch> batches_; // the first `waiting_` are this segment's, in drawing order
    int waiting_ = 0;
    std::vector<Color> tints_;
    Color tint_;
    int additive_ = 0;
    std::vector<Clip> clips_;
    std::vector<Point> clipPoints_;
    std::vector<bool> maskClipped_; // each mask in force: a clip, or else a stencil level
    bool clipping_ = true, cutting_ = true;
    int stencilLevel_ = 0;
    std::vector<Projection> projections_;
    std::vector<Point> scratch_, outline_, outlineCut_;
    std::vector<Vertex> polygon_, polygonCut_, meshSource_, meshVertices_;
    std::vector<std::uint16_t> meshIndices_, maskIndices_;
    Rect viewport_;
    int drawCalls_ = 0, shapes_ = 0;
    std::uint64_t frameNumber_ = 0;
    std::unordered_map<std::type_index, std::shared_ptr<void>> resources_; // last: goes first
};

} // namespace eng
