/*
 * Answers in any node's space from positions stored in stage space.
 */
#include "engine/display/Touch.h"

#include "engine/display/Node.h"

namespace eng {

Point Touch::location(const Node* space) const { return Node::convert(global, nullptr, space); }

Point Touch::previousLocation(const Node* space) const { return Node::convert(previousGlobal, nullptr, space); }

// Both ends go through the space's present transform, so its offset cancels out.
Point Touch::movement(const Node* space) const { return location(space) - previousLocation(space); }

bool Touch::isOver(const Node* node) const { return node && node->boundsIn(nullptr).contains(global); }

} // namespace eng
