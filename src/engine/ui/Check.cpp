/*
 * Hands its boxes to Button as plain and selected icon, which `showParts` swaps.
 */
#include "engine/ui/Check.h"

namespace eng {

Check::Check(Ref<Node> box, Ref<Node> tickedBox, float gap) {
    setIcon(std::move(box), IconPosition::Left, gap);
    setSelectedIcon(std::move(tickedBox));
}

} // namespace eng
