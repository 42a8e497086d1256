#pragma once

#include "engine/display/Node.h"

namespace eng {

/// A container whose children lie on a plane tilted about the container's pivot and are drawn in
/// perspective. Touches are traced back onto the plane; bounds ignore the tilt.
class TiltContainer : public Node {
public:
    /// Radians about the horizontal axis (positive leans the top away) and the vertical one.
    void setTilt(float tiltX, float tiltY = 0);
    [[nodiscard]] float tiltX() const { return tiltX_; }
    [[nodiscard]] float tiltY() const { return tiltY_; }

    Node* hitTest(Point local) override;

protected:
    void renderChildren(Painter& painter, const Matrix& matrix, float alpha) override;

private:
    float tiltX_ = 0, tiltY_ = 0, focal_ = 1000;
};

} // namespace eng
