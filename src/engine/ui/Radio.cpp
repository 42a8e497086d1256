/*
 * Makes a tap select only, since a radio that is already selected ignores it.
 */
#include "engine/ui/Radio.h"

namespace eng {

Radio::Radio(Ref<Node> box, Ref<Node> tickedBox, float gap) : Check(std::move(box), std::move(tickedBox), gap) {}

void Radio::triggered() {
    if (selected()) return;
    ToggleButton::triggered();
}

} // namespace eng
