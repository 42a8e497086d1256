#pragma once

#include "engine/display/Image.h"
#include "game/view/BaseScreen.h"
#include "game/view/play/XocDiaWin.h"
#include "game/view/widget/Avatar.h"

#include <cstdint>
#include <string_view>

namespace game {

/// The picture part of a seat: the frame, the avatar clipped to a circle inside it, the leave icon
/// on its left edge and the money badge that rises over it.
class PlayerContent : public BaseScreen {
public:
    PlayerContent();
    void setAvata(std::string_view url);
    /// Shows the badge with the amount at its resting height, floats it up over 2.5 s and hides it;
    /// a new amount before then starts it over.
    void setMoneyWin(std::int64_t money);
    void showWin();
    void hideWin();
    void showLeave();
    void hideLeave();
    /// Keeps the left edges of the leave icon and the money badge at `left` or right of it, in the
    /// content's units; otherwise the icon's middle lies on the frame's left edge and the badge is
    /// centred across the frame.
    void keepMarksFrom(float left);
    void hideAll() { hideWin(); }
    [[nodiscard]] XocDiaWin& badge() { return *badge_; }
    [[nodiscard]] bool leaveShown() const { return leave_->visible(); }
    [[nodiscard]] const eng::Image& leaveIcon() const { return *leave_; }

    static constexpr float kFrame = 86;
    static constexpr float kBadgeRest = 67, kBadgeTop = 30;
    static constexpr double kBadgeRise = 2.5;

private:
    eng::Ref<eng::Image> frame_;
    eng::Ref<Avatar> avatar_;
    eng::Ref<eng::Image> leave_;
    eng::Ref<XocDiaWin> badge_;
};

} // namespace game
