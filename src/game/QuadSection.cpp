/*
 * Builds a partial rectangle as a triangle fan for a given ratio. The setters funnel into
 * `rebuild`, which walks a table of border points until the ratio falls within a side and cuts
 * that side with a ray from the centre.
 */
#include "game/QuadSection.h"

#include "game/log/Console.h"

#include <array>
#include <cmath>
#include <numbers>

namespace game {

namespace {

struct SweepPoint {
    float ratio, fx, fy; // the ratio at which the sweep reaches it, and its place as a share of the size
};

constexpr std::array<SweepPoint, 6> kSweep = {{
    {0, .5f, 0},
    {.125f, 1, 0},
    {.375f, 1, 1},
    {.625f, 0, 1},
    {.875f, 0, 0},
    {1, .5f, 0},
}};

/// Where the ray from `c` at angle `a` crosses the line through `p` and `q`.
eng::Point crossing(eng::Point c, float a, eng::Point p, eng::Point q) {
    const float dx = q.x - p.x, dy = q.y - p.y;
    const float den = std::sin(a) * dx - std::cos(a) * dy;
    // The ray runs parallel to the side, as on a section of no size; the side's end stands in and
    // avoids a division by zero.
    if (den == 0) return q;
    const float t = (dy * (c.x - p.x) - dx * (c.y - p.y)) / den;
    return {c.x + t * std::cos(a), c.y + t * std::sin(a)};
}

} // namespace

QuadSection::QuadSection(float width, float height, std::uint32_t color)
    : width_(width), height_(height), color_(color) {
    // Room for the largest fan is taken once; clearing keeps it, so rebuilding need not allocate.
    vertices_.reserve(kMaxVertices);
    indices_.reserve(kMaxIndices);
    rebuild();
}

QuadSection QuadSection::fromTexture(const eng::Ref<eng::Texture>& texture) {
    QuadSection section(texture ? texture->width() : 0, texture ? texture->height() : 0);
    section.setTexture(texture);
    return section;
}

void QuadSection::setRatio(float value) {
    if (value == ratio_) return;
    ratio_ = value;
    rebuild();
}

void QuadSection::setTexture(const eng::Ref<eng::Texture>& texture) {
    if (texture && !texture->frame().isEmpty()) Console::log("Warning: 'QuadSection' will ignore any texture frames.");
    texture_ = texture;
    rebuild();
}

void QuadSection::rebuild() {
    vertices_.clear();
    indices_.clear();
    if (!(ratio_ > 0)) return;
    // The quarter turn taken off makes ratio 0 point up. On 100 × 100, ratio 0.25 gives angle 0:
    // the walk passes the corner (100, 0) and cuts the right side at (100, 50), leaving two
    // triangles.
    const float angle = ratio_ * 2 * std::numbers::pi_v<float> - std::numbers::pi_v<float> / 2;
    const eng::Point centre{width_ / 2, height_ / 2};
    auto at = [&](std::size_t i) { return eng::Point{kSweep[i].fx * width_, kSweep[i].fy * height_}; };
    vertices_.push_back(centre);
    for (std::size_t i = 1; i < kSweep.size(); ++i) {
        indices_.insert(indices_.end(), {0, std::uint16_t(i), std::uint16_t(i + 1)});
        // True only in the first round, when the centre is alone; later rounds reuse the point the
        // previous one ended on.
        if (vertices_.size() == i) vertices_.push_back(at(i - 1));
        if (ratio_ <= kSweep[i].ratio) {
            vertices_.push_back(crossing(centre, angle, at(i - 1), at(i)));
            return;
        }
        vertices_.push_back(at(i));
    }
}

std::vector<eng::Point> QuadSection::triangles() const {
    std::vector<eng::Point> out;
    for (std::uint16_t i : indices_) out.push_back(vertices_[i]);
    return out;
}

} // namespace game
