#pragma once

#include "engine/display/Image.h"
#include "game/view/BaseScreen.h"

#include <string>
#include <string_view>

namespace game {

/// What the bonus pick shows of one place once the server has decided: the multiplier of the place
/// picked on the place's lit board, or a dimmed multiplier alone for another place. Its origin is the
/// centre of its board.
class RiDaRovorIvevOdMiniGameItemWin final : public BaseScreen {
public:
    static constexpr std::string_view LOI_MON = "loi_mon";
    static constexpr std::string_view BO_SONG = "bo_song";
    static constexpr std::string_view DONG_CO = "dong_co";
    static constexpr std::string_view BIA_RUNG = "bia_rung";
    static constexpr std::string_view VUON_HOA = "vuon_hoa";

    RiDaRovorIvevOdMiniGameItemWin();
    void setLocal(std::string_view place);
    void setResult(int multiplier, bool chosen);

    [[nodiscard]] const std::string& place() const { return place_; }
    [[nodiscard]] const std::string& icon() const { return iconName_; }
    /// The lit board, shown for the place picked only.
    [[nodiscard]] eng::Image& background() const { return *bg_; }

private:
    std::string place_, litName_, iconName_;
    eng::Ref<eng::Image> bg_, icon_;
};

} // namespace game
