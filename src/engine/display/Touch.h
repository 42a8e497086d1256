#pragma once

#include "engine/core/Ref.h"
#include "engine/geom/Geometry.h"

#include <cstdint>

namespace eng {

class Node;

enum class TouchPhase : std::uint8_t {
    Hover, // the mouse moves over the target with no button down
    Out,   // the mouse has left the target it hovered
    Began, // pressed on the target
    Moved, // moved while pressed; the target that was pressed keeps the touch
    Ended, // released, wherever the pointer is
};

/// One pointer's state, delivered with touch events. Positions are kept in stage space and
/// converted on request into any node's space.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Hover;
    Point global;         // where it is now, in stage space
    Point previousGlobal; // where it was at the previous event of this touch
    Point startGlobal;    // where it began
    /// The node it was delivered to first; once that leaves the stage, the node that holds the touch.
    Node* target = nullptr;
    /// Ended because another node took the touch over (a scroll began), not because it was lifted.
    bool cancelled = false;

    [[nodiscard]] Point location(const Node* space) const;
    [[nodiscard]] Point previousLocation(const Node* space) const;
    /// The move since the previous event, in `space`.
    [[nodiscard]] Point movement(const Node* space) const;
    /// Whether the pointer is over `node`'s bounds now.
    [[nodiscard]] bool isOver(const Node* node) const;
};

} // namespace eng
