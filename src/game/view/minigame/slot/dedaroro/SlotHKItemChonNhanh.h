#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "game/view/BaseScreen.h"

#include <string_view>

namespace game {

/// The quick toggle of one pay line beside the reels: a 48 × 48 plate with the line's number that
/// shows the line off, chosen, or lit as the line of a win. A tap flips it and dispatches CHANGE.
class SlotHKItemChonNhanh final : public BaseScreen {
public:
    static constexpr std::string_view CHANGE = "change_status";
    static constexpr float SIZE = 48;
    /// `type` is the line number, 1 to 20.
    explicit SlotHKItemChonNhanh(int type);

    void showDefault();
    void showActive();
    /// The win look; the choice stays as it is.
    void showWin();
    /// The look of the choice.
    void showState() { ktActive ? showActive() : showDefault(); }

    [[nodiscard]] int type() const { return type_; }
    [[nodiscard]] bool active() const { return ktActive; }
    [[nodiscard]] bool winShown() const { return win_; }
    [[nodiscard]] eng::Button& button() const { return *btn_; }

private:
    void setBackground(std::string_view frame);

    int type_;
    bool ktActive = false, win_ = false;
    eng::Ref<eng::Image> bg_;
    eng::Ref<eng::Button> btn_;
};

} // namespace game
