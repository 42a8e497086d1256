#pragma once

#include "engine/ui/Button.h"
#include "game/view/BaseScreen.h"

namespace game {

/// One tile of the line chooser: the picture of its line, plain or marked. A tap flips the mark;
/// it announces nothing, the chooser reads the marks on confirm.
class SlotHKItemDong final : public BaseScreen {
public:
    /// `type` is the line number, 1 to 20.
    explicit SlotHKItemDong(int type);

    void active();
    void deactive();
    [[nodiscard]] int type() const { return type_; }
    [[nodiscard]] bool marked() const { return ktActive; }
    [[nodiscard]] eng::Button& button() const { return *btn_; }

private:
    int type_;
    bool ktActive = false;
    eng::Ref<eng::Node> plain_, marked_;
    eng::Ref<eng::Button> btn_;
};

} // namespace game
