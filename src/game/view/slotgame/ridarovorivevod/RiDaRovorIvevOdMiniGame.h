#pragma once

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "game/view/BaseScreen.h"
#include "game/view/slotgame/ridarovorivevod/RiDaRovorIvevOdMiniGameItemWin.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

/// The bonus pick of Vo Va Zadad Uzuz Ar: a signpost of five boards, each a place hiding a multiplier
/// of 1 to 5. A tap on a board picks (again and again until the server answers; the last board tapped
/// counts); in auto-spin mode the pick makes itself 2 s after the panel said so. The server's answer
/// reveals all five multipliers, the one picked on its lit board, and the pick closes 1.9 s later. An
/// answer without a multiplier it can show reveals nothing and closes all the same.
class RiDaRovorIvevOdMiniGame final : public BaseScreen {
public:
    static constexpr eng::Millis AUTO_PICK_AFTER = 2000;
    static constexpr eng::Millis CLOSE_AFTER = 1900;

    RiDaRovorIvevOdMiniGame();

    /// A tap on the board of `place`.
    void pick(std::string_view place);
    [[nodiscard]] eng::Button& board(std::string_view place) const;
    [[nodiscard]] RiDaRovorIvevOdMiniGameItemWin& item(std::string_view place) const;
    [[nodiscard]] const std::string& chosen() const { return chosen_; }
    [[nodiscard]] bool autoPick() const { return auto_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;

private:
    [[nodiscard]] std::size_t indexOf(std::string_view place) const;
    void choose();
    void onAuto(const eng::Event& event);
    void onData(const eng::Event& event);

    std::string chosen_;
    bool auto_ = false;
    std::array<eng::Ref<eng::Button>, 5> boards_;
    std::array<eng::Ref<RiDaRovorIvevOdMiniGameItemWin>, 5> items_;
    eng::TimerId pickTimer_ = 0, closeTimer_ = 0;
};

} // namespace game
