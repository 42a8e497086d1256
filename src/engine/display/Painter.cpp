#include "engine/display/Painter.h"

#include "engine/display/Mask.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {

constexpr int kMaxVertices = 65535;
/// How many waiting batches a shape looks back over for one of its kind.
constexpr int kLookBack = 32;
constexpr int kCircleSegments = 64;
constexpr std::uint16_t kQuadIndices[6] = {0, 1, 2, 1, 3, 2};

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
    scissors_.clear();
    maskUsedScissor_.clear();
    stencilLevel_ = 0;
    projections_.clear();
    drawCalls_ = shapes_ = 0;
    ++frameNumber_;
    waiting_ = 0;
    backend_.beginFrame(widthPx, heightPx, clear);
}

void Painter::endFrame() {
    flush();
    if (!scissors_.empty()) backend_.setScissor(nullptr);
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
    const Rect& clip = scissors_.empty() ? viewport_ : scissors_.back();
    return bounds.right() > clip.x && bounds.bottom() > clip.y && bounds.x < clip.right() && bounds.y < clip.bottom();
}

Point Painter::project(Point p) const {
    for (auto it = projections_.rbegin(); it != projections_.rend(); ++it) p = it->apply(p);
    return p;
}

void Painter::drawQuadPoints(const Point (&corners)[4], const Point (&uv)[4], TextureHandle texture, bool opaque,
                             std::uint32_t color) {
    if ((color >> 24) == 0 && !additive_ && stencilLevel_ == 0) return;
    Point p[4];
    for (int i = 0; i < 4; ++i) p[i] = project(corners[i]);
    const Rect bounds = boundsOf(p, 4);
    if (!visible(bounds)) return;
    Batch& batch = batchFor(texture, blendFor(opaque, color), bounds, 4);
    auto base = std::uint16_t(batch.vertices.size());
    for (int i = 0; i < 4; ++i) batch.vertices.push_back({p[i].x, p[i].y, uv[i].x, uv[i].y, color});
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
    drawQuadPoints(corners, uv, data->handle(), texture.opaque(), packColor(color, alpha));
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
    Batch& batch = batchFor(handle, blendFor(opaque, first), bounds, int(points.size()));
    auto base = std::uint16_t(batch.vertices.size());
    const std::size_t firstIndex = batch.indices.size();
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::uint32_t c = colors.size() == 1 ? first : packColor(colors[std::min(i, colors.size() - 1)], alpha);
        const Point t = textured ? texel(*texture, uv[i]) : Point{};
        batch.vertices.push_back({scratch_[i].x, scratch_[i].y, t.x, t.y, c});
    }
    for (auto i : indices)
        if (i < points.size()) batch.indices.push_back(std::uint16_t(base + i));
    batch.indices.resize(firstIndex + (batch.indices.size() - firstIndex) / 3 * 3);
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

void Painter::applyScissor() { backend_.setScissor(scissors_.empty() ? nullptr : &scissors_.back()); }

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
            std::vector<std::uint16_t> idx(n);
            for (std::size_t i = 0; i < n; ++i) idx[i] = std::uint16_t(i);
            drawTriangles(std::span(tri.data() + start, n), std::span(&kOpaque, 1), idx, m, 1);
        }
        break;
    }
    case Mask::Kind::Picture:
        // While the stencil is written, a texel counts where its alpha reaches the vertex alpha.
        drawTexture(*mask.texture(), mask.rect(), m, mask.threshold());
        break;
    }
}

bool Painter::pushMask(const Mask& mask, const Matrix& m) {
    if (mask.hidesAll()) return false;
    flush();
    if (mask.kind() == Mask::Kind::Rectangle && projections_.empty() && m.isAxisAligned()) {
        Rect r = m.applyToRect(mask.rect());
        // Whole pixels, so that neighbouring clips neither overlap nor leave a gap.
        float l = std::round(r.x), t = std::round(r.y), rr = std::round(r.right()), bb = std::round(r.bottom());
        Rect clip = Rect{l, t, rr - l, bb - t}.intersected(scissors_.empty() ? viewport_ : scissors_.back());
        scissors_.push_back(clip);
        maskUsedScissor_.push_back(true);
        applyScissor();
        return true;
    }
    ++stencilLevel_;
    backend_.setStencil(StencilMode::Write, stencilLevel_);
    drawMaskShape(mask, m);
    flush();
    backend_.setStencil(StencilMode::Test, stencilLevel_);
    maskUsedScissor_.push_back(false);
    return true;
}

void Painter::popMask(const Mask& mask, const Matrix& m) {
    if (maskUsedScissor_.empty()) return;
    flush();
    bool scissor = maskUsedScissor_.back();
    maskUsedScissor_.pop_back();
    if (scissor) {
        scissors_.pop_back();
        applyScissor();
        return;
    }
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
