#pragma once

#include "engine/ui/ToggleButton.h"

namespace eng {

/// A check box: a toggle whose icon is the box, ticked while selected, left of its label; it needs
/// no skin. Without boxes it is a toggle with a label that shows its state by its skins.
class Check : public ToggleButton {
public:
    explicit Check(Ref<Node> box = {}, Ref<Node> tickedBox = {}, float gap = 8);
};

} // namespace eng
