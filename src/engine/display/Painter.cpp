#include "engine/display/Painter.h"

#include "engine/display/Mask.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace eng {

namespace {

constexpr int kMaxVertices = 65535;
/// How many waiting batches a shape looks back over for one of its kind.
constexpr int kLookBack = 32;
/// Segments of a circle drawn through the stencil.
constexpr int kCircleSegments = 64;
/// How far, in window pixels, the polygon of a circle clip may fall inside the circle: no more than
/// a pixel's edge moves by, so that it looks as round as the circle through the stencil does.
constexpr float kCircleTolerance = 0.1f;
constexpr int kClipSegmentsMin = 12, kClipSegmentsMax = 256;
constexpr std::uint16_t kQuadIndices[6] = {0, 1, 2, 1, 3, 2};
/// What cutting a picture to its hull costs the rasteriser beyond the pixels it leaves out, in
/// window pixels: for each triangle that it adds to the quad's two, and for each pixel of length that
/// the shared edges of its triangles add to the quad's diagonal (a software rasteriser fills whole
/// blocks of pixels along them, once for each triangle).
constexpr float kTriangleCost = 32, kSharedEdgeCost = 6;
/// Pictures drawn smaller than this (window pixels) or narrower than this (texels) are drawn whole:
/// there is little to leave out of them.
constexpr float kMinCutArea = 24 * 24, kMinCutTexels = 4;

// One axis of a tilt: `along` is the offset along the tilted axis, `across` the other one. A
// positive angle takes the side of negative offsets away from the eye.
void tiltAxis(float& along, float& across, float angle, float focal) {
    if (angle == 0) return;
    float z = -along * std::sin(angle);
    float s = focal / std::max(1.f, focal + z);
    along = along * std::cos(angle) * s;
    across *= s;
}

void untiltAxis(float& along, float& across, float angle, float focal) {
    if (angle == 0) return;
    float sn = std::sin(angle), cs = std::cos(angle);
    float denom = cs * focal + along * sn;
    if (std::abs(denom) < 1e-4f) denom = 1e-4f;
    float original = along * focal / denom;
    float s = focal / std::max(1.f, focal - original * sn);
    along = original;
    across /= s;
}

Rect boundsOf(const Point* points, int count) {
    float l = points[0].x, t = points[0].y, r = l, b = t;
    for (int i = 1; i < count; ++i) {
        l = std::min(l, points[i].x), r = std::max(r, points[i].x);
        t = std::min(t, points[i].y), b = std::max(b, points[i].y);
    }
    return {l, t, r - l, b - t};
}

Rect boundsOf(const Vertex* vertices, int count) {
    float l = vertices[0].x, t = vertices[0].y, r = l, b = t;
    for (int i = 1; i < count; ++i) {
        l = std::min(l, vertices[i].x), r = std::max(r, vertices[i].x);
        t = std::min(t, vertices[i].y), b = std::max(b, vertices[i].y);
    }
    return {l, t, r - l, b - t};
}

/// Positive where `p` lies on the inside of the edge from `a` to `b` of a clip.
float side(Point a, Point b, Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

Point positionOf(const Point& p) { return p; }
Point positionOf(const Vertex& v) { return {v.x, v.y}; }

Point lerp(const Point& a, const Point& b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Vertex lerp(const Vertex& a, const Vertex& b, float t) {
    Vertex v{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t, a.color};
    if (a.color != b.color) {
        v.color = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const float ca = float(a.color >> shift & 255), cb = float(b.color >> shift & 255);
            v.color |= std::uint32_t(ca + (cb - ca) * t + 0.5f) << shift;
        }
    }
    return v;
}

/// Cuts the convex polygon `in` to the convex polygon `clip` (Sutherland-Hodgman), edge by edge,
/// with `spare` as the second buffer; the result is left in `in`, empty when nothing is left.
template <class V>
void cutConvex(std::vector<V>& in, std::vector<V>& spare, const Point* clip, int clipCount) {
    for (int e = 0; e < clipCount && !in.empty(); ++e) {
        const Point a = clip[e], b = clip[(e + 1) % clipCount];
        spare.clear();
        const std::size_t n = in.size();
        for (std::size_t i = 0; i < n; ++i) {
            const V& cur = in[i];
            const V& next = in[(i + 1) % n];
            const float dc = side(a, b, positionOf(cur)), dn = side(a, b, positionOf(next));
            if (dc >= 0) spare.push_back(cur);
            if ((dc > 0 && dn < 0) || (dc < 0 && dn > 0)) spare.push_back(lerp(cur, next, dc / (dc - dn)));
        }
        if (spare.size() < 3) spare.clear();
        in.swap(spare);
    }
}

float cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }

/// Cuts the convex polygon of `n` points in `p` to the half-plane a*x + b*y >= c, in place; returns
/// the points left, or 0 when fewer than three are. `p` has room for one more point than it holds.
int cutHalfPlane(Point* p, int n, float a, float b, float c) {
    Point out[12];
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const Point cur = p[i], next = p[(i + 1) % n];
        const float dc = a * cur.x + b * cur.y - c, dn = a * next.x + b * next.y - c;
        if (dc >= 0) out[m++] = cur;
        if ((dc > 0 && dn < 0) || (dc < 0 && dn > 0)) out[m++] = lerp(cur, next, dc / (dc - dn));
    }
    std::copy(out, out + m, p);
    return m < 3 ? 0 : m;
}

float polygonArea(const Point* p, int n) {
    float area = 0;
    for (int i = 1; i + 1 < n; ++i) area += cross(p[i] - p[0], p[i + 1] - p[0]);
    return std::abs(area) / 2;
}

/// Splits the convex polygon of `n` (at most 8) vertices into triangles whose shared edges are as
/// short as they can be, since a rasteriser fills the blocks along a shared edge once for each side:
/// writes n - 2 triangles of indices to `out` and returns the length of the shared edges.
float triangulate(const Vertex* v, int n, std::uint8_t* out) {
    float cost[8][8] = {};
    int split[8][8] = {};
    auto chord = [&](int i, int j) {
        return (j - i == 1 || (i == 0 && j == n - 1)) ? 0.f : std::hypot(v[i].x - v[j].x, v[i].y - v[j].y);
    };
    for (int gap = 2; gap < n; ++gap)
        for (int i = 0; i + gap < n; ++i) {
            const int j = i + gap;
            cost[i][j] = std::numeric_limits<float>::infinity();
            for (int k = i + 1; k < j; ++k) {
                const float c = cost[i][k] + cost[k][j] + chord(i, k) + chord(k, j);
                if (c < cost[i][j]) cost[i][j] = c, split[i][j] = k;
            }
        }
    int stack[16][2] = {{0, n - 1}}, depth = 1, written = 0;
    while (depth) {
        const auto [i, j] = stack[--depth];
        if (j - i < 2) continue;
        const int k = split[i][j];
        out[written++] = std::uint8_t(i), out[written++] = std::uint8_t(k), out[written++] = std::uint8_t(j);
        stack[depth][0] = i, stack[depth++][1] = k;
        stack[depth][0] = k, stack[depth++][1] = j;
    }
    return cost[0][n - 1];
}

/// Twice the signed area of a polygon, positive when its inside is on the right of its edges.
float signedArea(const std::vector<Point>& polygon) {
    float area = 0;
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) area += side(polygon[0], polygon[i], polygon[i + 1]);
    return area;
}

/// Whether two areas share pixels; shapes that only touch along an edge do not.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

/// The texture coordinate of a point of the stored region, given in design units as the picture
/// stands upright. A region stored rotated in its atlas was turned a quarter clockwise there, so
/// its upright top edge runs down the stored right edge.
Point texel(const Texture& texture, Point upright) {
    const auto& data = *texture.data();
    const Rect& region = texture.region();
    const float s = texture.scale();
    const Point px = texture.rotated() ? Point{region.right() - upright.y * s, region.y + upright.x * s}
                                       : Point{region.x + upright.x * s, region.y + upright.y * s};
    return {px.x / float(data.width()), px.y / float(data.height())};
}

} // namespace

Point Projection::apply(Point p) const {
    Point d = p - pivot;
    tiltAxis(d.y, d.x, tiltX, focal);
    tiltAxis(d.x, d.y, tiltY, focal);
    return pivot + d;
}

Point Projection::unapply(Point p) const {
    Point d = p - pivot;
    untiltAxis(d.x, d.y, tiltY, focal);
    untiltAxis(d.y, d.x, tiltX, focal);
    return pivot + d;
}

Painter::Painter(RenderBackend& backend) : backend_(backend) {}

void Painter::beginFrame(int widthPx, int heightPx, Color clear) {
    viewport_ = {0, 0, float(widthPx), float(heightPx)};
    tints_.clear();
    tint_ = kWhite;
    additive_ = 0;
    clips_.clear();
    clipPoints_.clear();
    maskClipped_.clear();
    stencilLevel_ = 0;
    projections_.clear();
    drawCalls_ = shapes_ = 0;
    ++frameNumber_;
    waiting_ = 0;
    backend_.beginFrame(widthPx, heightPx, clear);
}

void Painter::endFrame() {
    flush();
    if (stencilLevel_) backend_.setStencil(StencilMode::Off, 0);
    backend_.endFrame();
}

void Painter::flush() {
    for (int i = 0; i < waiting_; ++i) {
        const Batch& b = batches_[std::size_t(i)];
        if (b.indices.empty()) continue;
        backend_.drawTriangles(b.vertices.data(), int(b.vertices.size()), b.indices.data(), int(b.indices.size()),
                               b.texture, b.blend);
        ++drawCalls_;
    }
    waiting_ = 0;
}

Painter::Batch& Painter::batchFor(TextureHandle texture, Blend blend, const Rect& bounds, int vertices) {
    for (int i = waiting_ - 1; i >= 0 && i >= waiting_ - kLookBack; --i) {
        Batch& b = batches_[std::size_t(i)];
        if (b.texture == texture && b.blend == blend && int(b.vertices.size()) + vertices <= kMaxVertices) {
            b.bounds = b.bounds.united(bounds);
            return b;
        }
        if (overlaps(b.bounds, bounds)) break;
    }
    if (waiting_ == int(batches_.size())) batches_.emplace_back();
    Batch& b = batches_[std::size_t(waiting_++)];
    b.texture = texture, b.blend = blend, b.bounds = bounds;
    b.vertices.clear();
    b.indices.clear();
    return b;
}

std::uint32_t Painter::packColor(Color c, float alpha) const {
    float a = float(c.a) / 255.f * std::clamp(alpha, 0.f, 1.f);
    auto channel = [a](std::uint8_t v, std::uint8_t t) {
        return std::uint32_t(float(v) * float(t) / 255.f * a + 0.5f);
    };
    std::uint32_t r = channel(c.r, tint_.r), g = channel(c.g, tint_.g), b = channel(c.b, tint_.b);
    std::uint32_t pa = std::uint32_t(a * 255.f + 0.5f);
    return r | g << 8 | b << 16 | pa << 24;
}

Blend Painter::blendFor(bool opaqueSource, std::uint32_t packed) const {
    if (additive_) return Blend::Add;
    return opaqueSource && (packed >> 24) == 255 ? Blend::None : Blend::Normal;
}

bool Painter::visible(const Rect& bounds) const {
    const Rect& clip = clips_.empty() ? viewport_ : clips_.back().bounds;
    return bounds.right() > clip.x && bounds.bottom() > clip.y && bounds.x < clip.right() && bounds.y < clip.bottom();
}

Point Painter::project(Point p) const {
    for (auto it = projections_.rbegin(); it != projections_.rend(); ++it) p = it->apply(p);
    return p;
}

void Painter::drawQuadPoints(const Point (&corners)[4], const Point (&uv)[4], TextureHandle texture, bool opaque,
                             std::uint32_t color) {
    if ((color >> 24) == 0 && !additive_ && stencilLevel_ == 0) return;
    Vertex q[4];
    for (int i = 0; i < 4; ++i) {
        const Point p = project(corners[i]);
        q[i] = {p.x, p.y, uv[i].x, uv[i].y, color};
    }
    const Rect bounds = boundsOf(q, 4);
    if (!visible(bounds)) return;
    const Blend blend = blendFor(opaque, color);
    if (!insideClip(q, 4)) {
        polygon_.assign({q[0], q[1], q[3], q[2]}); // round the edge
        if (clipPolygon()) emitPolygon(texture, blend);
        return;
    }
    Batch& batch = batchFor(texture, blend, bounds, 4);
    auto base = std::uint16_t(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), q, q + 4);
    for (auto i : kQuadIndices) batch.indices.push_back(std::uint16_t(base + i));
    ++shapes_;
}

void Painter::drawRect(const Rect& local, const Matrix& m, Color color, float alpha) {
    if (local.isEmpty()) return;
    const Point corners[4] = {m.apply({local.x, local.y}), m.apply({local.right(), local.y}),
                              m.apply({local.x, local.bottom()}), m.apply({local.right(), local.bottom()})};
    drawQuadPoints(corners, {}, 0, true, packColor(color, alpha));
}

void Painter::drawTexture(const Texture& texture, const Rect& local, const Matrix& m, float alpha, Color color) {
    drawTexturePart(texture, {0, 0, texture.width(), texture.height()}, local, m, alpha, color);
}

void Painter::drawTexturePart(const Texture& texture, const Rect& source, const Rect& local, const Matrix& m,
                              float alpha, Color color) {
    const auto& data = texture.data();
    if (!data || source.isEmpty() || local.isEmpty()) return;
    const float s = texture.scale();
    const Rect& region = texture.region();
    const Rect& frame = texture.frame();
    const bool turned = texture.rotated();
    // Where the stored pixels lie within the untrimmed picture, in design units, upright.
    Rect stored{frame.isEmpty() ? 0 : -frame.x / s, frame.isEmpty() ? 0 : -frame.y / s,
                (turned ? region.height : region.width) / s, (turned ? region.width : region.height) / s};
    Rect part = source.intersected(stored);
    if (part.isEmpty()) return;
    const float kx = local.width / source.width, ky = local.height / source.height;
    Rect dst{local.x + (part.x - source.x) * kx, local.y + (part.y - source.y) * ky, part.width * kx, part.height * ky};
    const Point corners[4] = {m.apply({dst.x, dst.y}), m.apply({dst.right(), dst.y}), m.apply({dst.x, dst.bottom()}),
                              m.apply({dst.right(), dst.bottom()})};
    const Point upright[4] = {{part.x - stored.x, part.y - stored.y},
                              {part.right() - stored.x, part.y - stored.y},
                              {part.x - stored.x, part.bottom() - stored.y},
                              {part.right() - stored.x, part.bottom() - stored.y}};
    Point uv[4];
    for (int i = 0; i < 4; ++i) uv[i] = texel(texture, upright[i]);
    const std::uint32_t packed = packColor(color, alpha);
    // Through a projection the texture would bend differently over other triangles; at alpha 0 a
    // picture mask counts every texel, transparent or not.
    if (cutting_ && !texture.opaque() && projections_.empty() && (packed >> 24) != 0 &&
        drawCut(texture, corners, uv, packed))
        return;
    drawQuadPoints(corners, uv, data->handle(), texture.opaque(), packed);
}

bool Painter::drawCut(const Texture& texture, const Point (&corners)[4], const Point (&uv)[4], std::uint32_t color) {
    const AlphaHull& hull = texture.hull();
    if (hull.kind == AlphaHull::Kind::Unknown) return false;
    if (hull.kind == AlphaHull::Kind::Clear) return true; // nothing of it shows
    const auto& data = *texture.data();
    const float tw = float(data.width()), th = float(data.height());
    const Rect& region = texture.region();
    // The quad in texels from the region's corner, an upright rectangle there however it is stored,
    // and the affine map that takes it to the window: window = p0 + ax * (t - t0).x + ay * (t - t0).y.
    Point t[4];
    for (int i = 0; i < 4; ++i) t[i] = {uv[i].x * tw - region.x, uv[i].y * th - region.y};
    const Point e1 = t[1] - t[0], e2 = t[2] - t[0];
    const Point p0 = corners[0], f1 = corners[1] - p0, f2 = corners[2] - p0;
    const float det = cross(e1, e2);
    const Rect quad = boundsOf(t, 4);
    if (std::abs(det) < 1e-6f || quad.width < kMinCutTexels || quad.height < kMinCutTexels) return false;
    const Point ax{(e2.y * f1.x - e1.y * f2.x) / det, (e2.y * f1.y - e1.y * f2.y) / det};
    const Point ay{(e1.x * f2.x - e2.x * f1.x) / det, (e1.x * f2.y - e2.x * f1.y) / det};
    const float lx = std::hypot(ax.x, ax.y), ly = std::hypot(ay.x, ay.y), toWindow = std::abs(cross(ax, ay));
    const float area = quad.width * quad.height;
    if (area * toWindow < kMinCutArea || lx <= 0 || ly <= 0) return false;
    // A cut stays clear of every texel with alpha by as far as filtering reads: a texel when drawn
    // at full size or larger, and the reach of the mipmaps when drawn smaller.
    const float shrink = std::max(1 / lx, 1 / ly);
    const float margin = shrink > 1 ? 3 * shrink : 1, diagonal = margin * std::numbers::sqrt2_v<float>;
    const float l = std::max(quad.x, hull.box.x - margin), r = std::min(quad.right(), hull.box.right() + margin);
    const float top = std::max(quad.y, hull.box.y - margin), b = std::min(quad.bottom(), hull.box.bottom() + margin);
    if (l >= r || top >= b) return true;
    auto toVertex = [&](Point texel) {
        const Point d = texel - t[0];
        return Vertex{p0.x + ax.x * d.x + ay.x * d.y, p0.y + ax.y * d.x + ay.y * d.y, (texel.x + region.x) / tw,
                      (texel.y + region.y) / th, color};
    };
    // The box, and then each corner's diagonal where it takes something off.
    Point cut[9] = {{l, top}, {r, top}, {r, b}, {l, b}};
    int n = 4;
    if (hull.sumMin - diagonal > l + top) n = cutHalfPlane(cut, n, 1, 1, hull.sumMin - diagonal);
    if (n && hull.sumMax + diagonal < r + b) n = cutHalfPlane(cut, n, -1, -1, -(hull.sumMax + diagonal));
    if (n && hull.diffMin - diagonal > l - b) n = cutHalfPlane(cut, n, 1, -1, hull.diffMin - diagonal);
    if (n && hull.diffMax + diagonal < r - top) n = cutHalfPlane(cut, n, -1, 1, -(hull.diffMax + diagonal));
    if (!n) return true;
    const float boxArea = (r - l) * (b - top);
    const Vertex box[4] = {toVertex({l, top}), toVertex({r, top}), toVertex({l, b}), toVertex({r, b})};
    if (n > 4) {
        // Against the box drawn as a quad, whose triangles share its diagonal.
        polygon_.clear();
        for (int i = 0; i < n; ++i) polygon_.push_back(toVertex(cut[i]));
        std::uint8_t triangles[3 * 7];
        const float shared = triangulate(polygon_.data(), n, triangles);
        const float boxShared = std::hypot(box[1].x - box[2].x, box[1].y - box[2].y);
        const float saved = (boxArea - polygonArea(cut, n)) * toWindow;
        if (saved >= kTriangleCost * float(n - 4) + kSharedEdgeCost * (shared - boxShared)) {
            if (!visible(boundsOf(polygon_.data(), n))) return true;
            const Blend blend = blendFor(false, color);
            if (!insideClip(polygon_.data(), n)) {
                if (clipPolygon()) emitPolygon(data.handle(), blend);
                return true;
            }
            Batch& batch = batchFor(data.handle(), blend, boundsOf(polygon_.data(), n), n);
            const auto base = std::uint16_t(batch.vertices.size());
            batch.vertices.insert(batch.vertices.end(), polygon_.begin(), polygon_.end());
            for (int i = 0; i < 3 * (n - 2); ++i) batch.indices.push_back(std::uint16_t(base + triangles[i]));
            ++shapes_;
            return true;
        }
    }
    // Not worth the corners: the box alone, which is a quad like the whole one.
    if ((area - boxArea) * toWindow < 1) return false;
    const Point at[4] = {{box[0].x, box[0].y}, {box[1].x, box[1].y}, {box[2].x, box[2].y}, {box[3].x, box[3].y}};
    const Point coords[4] = {{box[0].u, box[0].v}, {box[1].u, box[1].v}, {box[2].u, box[2].v}, {box[3].u, box[3].v}};
    drawQuadPoints(at, coords, data.handle(), false, color);
    return true;
}

void Painter::drawTriangles(std::span<const Point> points, std::span<const Color> colors,
                            std::span<const std::uint16_t> indices, const Matrix& m, float alpha,
                            const Texture* texture, std::span<const Point> uv) {
    if (points.empty() || indices.empty() || colors.empty() || int(points.size()) > kMaxVertices) return;
    scratch_.clear();
    for (Point p : points) scratch_.push_back(project(m.apply(p)));
    const Rect bounds = boundsOf(scratch_.data(), int(scratch_.size()));
    if (!visible(bounds)) return;
    const bool textured = texture && texture->data() && uv.size() >= points.size();
    TextureHandle handle = textured ? texture->data()->handle() : 0;
    bool opaque = !textured || texture->opaque();
    std::uint32_t first = packColor(colors[0], alpha);
    for (Color c : colors) opaque = opaque && c.a == 255;
    const Blend blend = blendFor(opaque, first);
    meshSource_.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::uint32_t c = colors.size() == 1 ? first : packColor(colors[std::min(i, colors.size() - 1)], alpha);
        const Point t = textured ? texel(*texture, uv[i]) : Point{};
        meshSource_.push_back({scratch_[i].x, scratch_[i].y, t.x, t.y, c});
    }
    if (insideClip(meshSource_.data(), int(meshSource_.size()))) {
        Batch& batch = batchFor(handle, blend, bounds, int(points.size()));
        auto base = std::uint16_t(batch.vertices.size());
        batch.vertices.insert(batch.vertices.end(), meshSource_.begin(), meshSource_.end());
        const std::size_t firstIndex = batch.indices.size();
        for (auto i : indices)
            if (i < points.size()) batch.indices.push_back(std::uint16_t(base + i));
        batch.indices.resize(firstIndex + (batch.indices.size() - firstIndex) / 3 * 3);
        ++shapes_;
        return;
    }
    // Across the clip's edge: each triangle is cut on its own, and what is left of them is gathered
    // into meshes of their own vertices.
    meshVertices_.clear();
    meshIndices_.clear();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= points.size() || indices[i + 1] >= points.size() || indices[i + 2] >= points.size()) continue;
        polygon_.assign({meshSource_[indices[i]], meshSource_[indices[i + 1]], meshSource_[indices[i + 2]]});
        if (!clipPolygon()) continue;
        if (meshVertices_.size() + polygon_.size() > std::size_t(kMaxVertices)) emitMesh(handle, blend);
        auto base = std::uint16_t(meshVertices_.size());
        meshVertices_.insert(meshVertices_.end(), polygon_.begin(), polygon_.end());
        for (std::size_t k = 1; k + 1 < polygon_.size(); ++k)
            meshIndices_.insert(meshIndices_.end(), {base, std::uint16_t(base + k), std::uint16_t(base + k + 1)});
    }
    emitMesh(handle, blend);
}

bool Painter::insideClip(const Vertex* vertices, int count) const {
    if (clips_.empty()) return true;
    const Clip& clip = clips_.back();
    if (clip.rectangle) {
        const Rect& b = clip.box;
        for (int i = 0; i < count; ++i)
            if (vertices[i].x < b.x || vertices[i].x > b.right() || vertices[i].y < b.y || vertices[i].y > b.bottom())
                return false;
        return true;
    }
    const Point* outline = clipPoints_.data() + clip.start;
    for (int e = 0; e < clip.count; ++e) {
        const Point a = outline[e], z = outline[(e + 1) % clip.count];
        for (int i = 0; i < count; ++i)
            if (side(a, z, {vertices[i].x, vertices[i].y}) < 0) return false;
    }
    return true;
}

bool Painter::clipPolygon() {
    const Clip& clip = clips_.back();
    cutConvex(polygon_, polygonCut_, clipPoints_.data() + clip.start, clip.count);
    return !polygon_.empty();
}

void Painter::emitPolygon(TextureHandle texture, Blend blend) {
    const int n = int(polygon_.size());
    Batch& batch = batchFor(texture, blend, boundsOf(polygon_.data(), n), n);
    auto base = std::uint16_t(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon_.begin(), polygon_.end());
    for (int k = 1; k + 1 < n; ++k)
        batch.indices.insert(batch.indices.end(), {base, std::uint16_t(base + k), std::uint16_t(base + k + 1)});
    ++shapes_;
}

void Painter::emitMesh(TextureHandle texture, Blend blend) {
    if (meshIndices_.empty()) return;
    const int n = int(meshVertices_.size());
    Batch& batch = batchFor(texture, blend, boundsOf(meshVertices_.data(), n), n);
    auto base = std::uint16_t(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), meshVertices_.begin(), meshVertices_.end());
    for (auto i : meshIndices_) batch.indices.push_back(std::uint16_t(base + i));
    meshVertices_.clear();
    meshIndices_.clear();
    ++shapes_;
}

void Painter::pushTint(Color c) {
    tints_.push_back(tint_);
    tint_ = {std::uint8_t(tint_.r * c.r / 255), std::uint8_t(tint_.g * c.g / 255), std::uint8_t(tint_.b * c.b / 255),
             255};
}

void Painter::popTint() {
    if (tints_.empty()) return;
    tint_ = tints_.back();
    tints_.pop_back();
}

void Painter::pushAdditive() { ++additive_; }
void Painter::popAdditive() { additive_ = std::max(0, additive_ - 1); }

void Painter::drawMaskShape(const Mask& mask, const Matrix& m) {
    static constexpr Color kOpaque{};
    switch (mask.kind()) {
    case Mask::Kind::Rectangle:
        drawRect(mask.rect(), m, kOpaque, 1);
        break;
    case Mask::Kind::Circle: {
        Point fan[kCircleSegments + 1];
        std::uint16_t idx[kCircleSegments * 3];
        fan[0] = mask.centre();
        for (int i = 0; i < kCircleSegments; ++i) {
            float a = 2 * std::numbers::pi_v<float> * float(i) / kCircleSegments;
            fan[i + 1] = {mask.centre().x + mask.radius() * std::cos(a), mask.centre().y + mask.radius() * std::sin(a)};
            idx[i * 3] = 0, idx[i * 3 + 1] = std::uint16_t(i + 1),
                    idx[i * 3 + 2] = std::uint16_t((i + 1) % kCircleSegments + 1);
        }
        drawTriangles(fan, std::span(&kOpaque, 1), idx, m, 1);
        break;
    }
    case Mask::Kind::Mesh: {
        const auto& tri = mask.triangles();
        for (std::size_t start = 0; start < tri.size(); start += 3 * 20000) {
            std::size_t n = std::min<std::size_t>(tri.size() - start, 3 * 20000);
            maskIndices_.resize(n);
            for (std::size_t i = 0; i < n; ++i) maskIndices_[i] = std::uint16_t(i);
            drawTriangles(std::span(tri.data() + start, n), std::span(&kOpaque, 1), maskIndices_, m, 1);
        }
        break;
    }
    case Mask::Kind::Picture:
        // While the stencil is written, a texel counts where its alpha reaches the vertex alpha.
        drawTexture(*mask.texture(), mask.rect(), m, mask.threshold());
        break;
    }
}

bool Painter::outlineOf(const Mask& mask, const Matrix& m, std::vector<Point>& outline) const {
    outline.clear();
    switch (mask.kind()) {
    case Mask::Kind::Rectangle: {
        const Rect& r = mask.rect();
        if (projections_.empty() && m.isAxisAligned()) {
            // Whole pixels, so that neighbouring clips neither overlap nor leave a gap.
            const Rect w = m.applyToRect(r);
            const float l = std::round(w.x), t = std::round(w.y), rr = std::round(w.right()),
                        b = std::round(w.bottom());
            outline.assign({{l, t}, {rr, t}, {rr, b}, {l, b}});
            break;
        }
        for (Point p : {Point{r.x, r.y}, Point{r.right(), r.y}, Point{r.right(), r.bottom()}, Point{r.x, r.bottom()}})
            outline.push_back(project(m.apply(p)));
        break;
    }
    case Mask::Kind::Circle: {
        // Enough segments that the polygon strays from the circle by less than the tolerance.
        const float scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
        const float r = mask.radius() * scale;
        const float step = r > kCircleTolerance ? 2 * std::acos(1 - kCircleTolerance / r) : 1;
        const float wanted = std::ceil(2 * std::numbers::pi_v<float> / step); // not a number under a broken matrix
        const int n = wanted < float(kClipSegmentsMax) ? std::max(kClipSegmentsMin, int(wanted)) : kClipSegmentsMax;
        const double turn = 2 * std::numbers::pi / n, cs = std::cos(turn), sn = std::sin(turn);
        double x = mask.radius(), y = 0;
        for (int i = 0; i < n; ++i) {
            outline.push_back(project(m.apply({mask.centre().x + float(x), mask.centre().y + float(y)})));
            const double nx = x * cs - y * sn;
            y = x * sn + y * cs, x = nx;
        }
        break;
    }
    case Mask::Kind::Mesh:
        if (mask.convexOutline().empty()) return false;
        for (Point p : mask.convexOutline()) outline.push_back(project(m.apply(p)));
        break;
    case Mask::Kind::Picture:
        return false;
    }
    if (signedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
    // An affine map keeps a convex outline convex; a projection may fold it.
    return projections_.empty() || isConvexPolygon(outline);
}

bool Painter::pushClip(std::vector<Point>& outline) {
    if (!clips_.empty()) {
        const Clip& outer = clips_.back();
        cutConvex(outline, outlineCut_, clipPoints_.data() + outer.start, outer.count);
    }
    if (outline.size() < 3 || signedArea(outline) <= 0) return false;
    Clip clip;
    clip.start = int(clipPoints_.size());
    clip.count = int(outline.size());
    clip.box = boundsOf(outline.data(), clip.count);
    clip.bounds = clip.box.intersected(viewport_);
    clip.rectangle = clip.count == 4;
    for (int i = 0; i < clip.count && clip.rectangle; ++i) {
        const Point a = outline[std::size_t(i)], b = outline[std::size_t((i + 1) % 4)];
        clip.rectangle = a.x == b.x || a.y == b.y;
    }
    clipPoints_.insert(clipPoints_.end(), outline.begin(), outline.end());
    clips_.push_back(clip);
    return true;
}

bool Painter::pushMask(const Mask& mask, const Matrix& m) {
    if (mask.hidesAll()) return false;
    if (clipping_ && outlineOf(mask, m, outline_)) {
        if (!pushClip(outline_)) return false;
        maskClipped_.push_back(true);
        return true;
    }
    flush();
    ++stencilLevel_;
    backend_.setStencil(StencilMode::Write, stencilLevel_);
    drawMaskShape(mask, m);
    flush();
    backend_.setStencil(StencilMode::Test, stencilLevel_);
    maskClipped_.push_back(false);
    return true;
}

void Painter::popMask(const Mask& mask, const Matrix& m) {
    if (maskClipped_.empty()) return;
    const bool clipped = maskClipped_.back();
    maskClipped_.pop_back();
    if (clipped) {
        clipPoints_.resize(std::size_t(clips_.back().start));
        clips_.pop_back();
        return;
    }
    flush();
    backend_.setStencil(StencilMode::Erase, stencilLevel_);
    drawMaskShape(mask, m);
    flush();
    --stencilLevel_;
    backend_.setStencil(stencilLevel_ ? StencilMode::Test : StencilMode::Off, stencilLevel_);
}

void Painter::pushProjection(const Projection& p) { projections_.push_back(p); }

void Painter::popProjection() {
    if (!projections_.empty()) projections_.pop_back();
}

} // namespace eng
