#pragma once

#include "game/view/BaseScreen.h"

#include <string_view>

namespace eng {
class Button;
class Image;
} // namespace eng

namespace game {

/// The radial menu of mini games around the floating button: a background and five item buttons,
/// each sending its event when tapped. The wheel item wears the free-spin badge as its icon.
class ScreenMiniMenu final : public BaseScreen {
public:
    static constexpr std::string_view TAI_XIU = "vevido";
    static constexpr std::string_view VONG_QUAY = "vongquay";
    static constexpr std::string_view BA_CAY = "bacay";
    static constexpr std::string_view POKER = "poker";
    static constexpr std::string_view SLOT_X2 = "slotx2";
    static constexpr std::string_view OAN_TU_TI = "oan_tu_ti";
    static constexpr std::string_view BAU_CUA_CA = "bau_cua_ca";
    static constexpr std::string_view CLOSE = "close";

    ScreenMiniMenu();
    ~ScreenMiniMenu() override;

    /// Takes the badge off the wheel item.
    void hideNoti();
    [[nodiscard]] bool wheelBadgeShown() const;

private:
    void _addToStage() override;
    void _timerFreeWheel();
    eng::Ref<eng::Button> addItem(std::string_view skin, eng::Point at, std::string_view event, bool wheel = false);

    eng::Ref<eng::Button> btnVongQuay;
    eng::Ref<eng::Image> wheelBadge;
};

} // namespace game
