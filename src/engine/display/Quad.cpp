/*
 * Draws a rectangle from the node's origin in one colour, and calls invalidate only when a setter
 * really changes the colour or a side.
 */
#include "engine/display/Quad.h"

#include "engine/display/Painter.h"

namespace eng {

Quad::Quad(float width, float height, Color color) : w_(width), h_(height), color_(color) {}

void Quad::setColor(Color c) {
    if (!(color_ == c)) color_ = c, invalidate();
}

void Quad::resize(float width, float height) {
    if (w_ != width || h_ != height) w_ = width, h_ = height, invalidate();
}

void Quad::draw(Painter& painter, const Matrix& m, float alpha) { painter.drawRect({0, 0, w_, h_}, m, color_, alpha); }

} // namespace eng
