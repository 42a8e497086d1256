/*
 * Draws the children through a perspective projection pushed around the ordinary child drawing,
 * and runs a point back through the same projection before the ordinary hit test.
 */
#include "engine/display/TiltContainer.h"

#include "engine/display/Painter.h"

#include <cmath>

namespace eng {

void TiltContainer::setTilt(float tiltX, float tiltY) {
    if (tiltX_ != tiltX || tiltY_ != tiltY) tiltX_ = tiltX, tiltY_ = tiltY, invalidate();
}

Node* TiltContainer::hitTest(Point local) {
    Projection p{{pivotX(), pivotY()}, tiltX_, tiltY_, focal_};
    return Node::hitTest(p.unapply(local));
}

void TiltContainer::renderChildren(Painter& painter, const Matrix& matrix, float alpha) {
    if (tiltX_ == 0 && tiltY_ == 0) return Node::renderChildren(painter, matrix, alpha);
    // The root of the determinant is the matrix's mean scale: a uniform scale of 2 turns a focal
    // length of 1000 into 2000 pixels.
    float pixels = std::sqrt(std::abs(matrix.a * matrix.d - matrix.b * matrix.c));
    painter.pushProjection({matrix.apply({pivotX(), pivotY()}), tiltX_, tiltY_, focal_ * pixels});
    Node::renderChildren(painter, matrix, alpha);
    painter.popProjection();
}

} // namespace eng
