#include "engine/ui/ToggleButton.h"

#include "engine/ui/ToggleGroup.h"

namespace eng {

ToggleButton::ToggleButton(Ref<Node> upSkin) : Button(std::move(upSkin)) {}

void ToggleButton::triggered() {
    if (ToggleGroup* g = group_.get())
        g->chosen(*this);
    else
        setSelected(!selected());
}

} // namespace eng
