#pragma once

#include "engine/core/Tween.h"

#include <string_view>

namespace eng {

class Node;

/// The properties of a node that tweens can move; a newer tween of the same property of the same
/// node takes it over.
enum class NodeProp : int { X, Y, ScaleX, ScaleY, Rotation, Alpha, PivotX, PivotY, Width, Height };

/// A tween of one node's properties, chained: `tween(card, 0.3).x(10).alpha(0).ease("easeOutBack")`.
class NodeTween : public Tween {
public:
    NodeTween(Node& target, double seconds);

    NodeTween& to(NodeProp prop, double end);
    NodeTween& x(double v) { return to(NodeProp::X, v); }
    NodeTween& y(double v) { return to(NodeProp::Y, v); }
    NodeTween& moveTo(double x, double y) { return to(NodeProp::X, x).to(NodeProp::Y, y); }
    NodeTween& scaleX(double v) { return to(NodeProp::ScaleX, v); }
    NodeTween& scaleY(double v) { return to(NodeProp::ScaleY, v); }
    NodeTween& scale(double v) { return to(NodeProp::ScaleX, v).to(NodeProp::ScaleY, v); }
    /// Radians, along the shorter way round.
    NodeTween& rotation(double v);
    NodeTween& alpha(double v) { return to(NodeProp::Alpha, v); }
    NodeTween& width(double v) { return to(NodeProp::Width, v); }
    NodeTween& height(double v) { return to(NodeProp::Height, v); }

    // The chain of Tween, keeping the node tween's type.
    NodeTween& delay(double s) { return Tween::delay(s), *this; }
    NodeTween& repeat(int n) { return Tween::repeat(n), *this; }
    NodeTween& reverse(bool on = true) { return Tween::reverse(on), *this; }
    NodeTween& ease(std::string_view name) { return Tween::ease(name), *this; }
    NodeTween& ease(Easing e) { return Tween::ease(std::move(e)), *this; }
    NodeTween& onStart(Hook h) { return Tween::onStart(std::move(h)), *this; }
    NodeTween& onUpdate(Hook h) { return Tween::onUpdate(std::move(h)), *this; }
    NodeTween& onRepeat(Hook h) { return Tween::onRepeat(std::move(h)), *this; }
    NodeTween& onComplete(Hook h) { return Tween::onComplete(std::move(h)), *this; }

private:
    Node& target_;
};

} // namespace eng
