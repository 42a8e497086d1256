/*
 * Draws one texture as a grid of three by three parts stretched over a chosen size. For each axis,
 * cut() turns the grid into four boundaries in the texture and four on the node, and draw() pairs
 * neighbouring boundaries into source and target rectangles. The setters ask for a redraw, and
 * draw() works the cuts out afresh on every call.
 */
#include "engine/display/NineSlice.h"

#include "engine/display/Painter.h"

#include <algorithm>

namespace eng {

namespace {

/// A stretched span keeps no width of its own; when the ends do not fit, they shrink together.
struct Cuts {
    float src[4];
    float dst[4];
};

// Cuts one axis. With size 30, start 10, length 10 and target 15, the ends need 20, so shrink is
// 0.75 and dst becomes 0, 7.5, 7.5, 15: the centre vanishes and the ends never overlap.
Cuts cut(float size, float start, float length, float target) {
    constexpr float kLine = 0.001f; // a centre of no size still samples its line
    float end = size - (start + length);
    float shrink = start + end > target && start + end > 0 ? target / (start + end) : 1;
    Cuts c{};
    c.src[0] = 0, c.src[1] = start, c.src[2] = start + std::max(length, kLine), c.src[3] = size;
    if (length <= 0) c.src[1] = std::max(0.f, start - kLine / 2), c.src[2] = c.src[1] + kLine;
    c.dst[0] = 0, c.dst[1] = start * shrink, c.dst[2] = target - end * shrink, c.dst[3] = target;
    return c;
}

} // namespace

NineSlice::NineSlice(Ref<Texture> texture, Rect grid, float width, float height)
    : texture_(std::move(texture)), grid_(grid), w_(width), h_(height) {
    // A size of zero or less means the texture's own size.
    if (texture_ && w_ <= 0) w_ = texture_->width();
    if (texture_ && h_ <= 0) h_ = texture_->height();
}

void NineSlice::setTexture(Ref<Texture> texture) {
    texture_ = std::move(texture);
    invalidate();
}

void NineSlice::resize(float width, float height) {
    if (w_ != width || h_ != height) w_ = width, h_ = height, invalidate();
}

void NineSlice::setColor(Color c) {
    if (!(color_ == c)) color_ = c, invalidate();
}

void NineSlice::draw(Painter& painter, const Matrix& m, float alpha) {
    if (!texture_ || w_ <= 0 || h_ <= 0) return;
    Cuts cx = cut(texture_->width(), grid_.x, grid_.width, w_);
    Cuts cy = cut(texture_->height(), grid_.y, grid_.height, h_);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect src{cx.src[col], cy.src[row], cx.src[col + 1] - cx.src[col], cy.src[row + 1] - cy.src[row]};
            Rect dst{cx.dst[col], cy.dst[row], cx.dst[col + 1] - cx.dst[col], cy.dst[row + 1] - cy.dst[row]};
            painter.drawTexturePart(*texture_, src, dst, m, alpha, color_);
        }
    }
}

} // namespace eng
