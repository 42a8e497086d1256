#pragma once

#include "engine/ui/Button.h"

namespace eng {

class ToggleGroup;

/// A button that a tap selects and deselects, raising CHANGE. In a toggle group the group decides:
/// a tap selects it, and a tap on the selected one deselects it only where the group allows no
/// selection.
class ToggleButton : public Button {
public:
    explicit ToggleButton(Ref<Node> upSkin = {});

    [[nodiscard]] ToggleGroup* group() const { return group_.get(); }

protected:
    void triggered() override;

private:
    friend class ToggleGroup;
    WeakRef<ToggleGroup> group_;
};

} // namespace eng
