#pragma once

#include "engine/ui/Check.h"

namespace eng {

/// A radio button: a check box that a tap only selects; in a toggle group, one of them at a time.
/// Without boxes it is a selectable tile or tab that shows its state by its skins.
class Radio : public Check {
public:
    explicit Radio(Ref<Node> box = {}, Ref<Node> tickedBox = {}, float gap = 8);

protected:
    void triggered() override;
};

} // namespace eng
