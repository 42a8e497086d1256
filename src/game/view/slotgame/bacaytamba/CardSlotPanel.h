#pragma once

#include "engine/display/MovieClip.h"
#include "engine/geom/Geometry.h"
#include "engine/ui/Check.h"
#include "game/view/slotgame/bacaytamba/CardSlotBase.h"

#include <string_view>

namespace game {

/// Where a card mini slot puts its pieces, in the panel's own space; a point is a piece's centre.
struct CardPanelLayout {
    /// The frames are this prefix followed by their role ("SlotBaCay" + "Bg").
    std::string_view prefix;
    float width = 550, height = 445;
    CardReelsLayout reels;
    eng::Point reelsAt, jackpot, stepper, lever, autoCheck, floatingWin, close;
    /// The top, history and rules buttons, left to right from `buttons`, `buttonStep` apart.
    eng::Point buttons;
    float buttonStep = 70;
    bool closeSound = false;
};

/// The panel of the Ba Cây and Poker card mini slots: the machine with its reels, the jackpot of the
/// money per line, the stepper, the lever that spins (and plays its pull while the spin runs), the
/// auto check, the floating win, and the top, history, rules and close buttons.
class CardSlotPanel : public CardSlotBase {
public:
    static constexpr float LEVER_FPS = 45;
    /// The lever's pull, down and back: "SlotBaCayCanGat1" to "SlotBaCayCanGat8".
    static constexpr int LEVER_FRAMES = 8;

    CardSlotPanel(const SlotFamily& family, const CardPanelLayout& layout, eng::Ref<CardReelsView> reels);

    [[nodiscard]] eng::Check& autoCheck() const { return *checkAuto; }
    [[nodiscard]] eng::Button& topButton() const { return *btnTop; }
    [[nodiscard]] eng::Button& historyButton() const { return *btnLichSu; }
    [[nodiscard]] eng::Button& rulesButton() const { return *btnLuatChoi; }
    [[nodiscard]] eng::Button& closeButton() const { return *btnClose; }
    [[nodiscard]] eng::MovieClip& lever() const { return *lever_; }
    [[nodiscard]] const CardPanelLayout& layout() const { return layout_; }

protected:
    void showAuto() override;
    void setPlaying(bool on) override;

private:
    [[nodiscard]] std::string frame(std::string_view role) const;

    CardPanelLayout layout_;
    eng::Ref<eng::Check> checkAuto;
    eng::Ref<eng::MovieClip> lever_;
    eng::Ref<eng::Button> btnTop, btnLichSu, btnLuatChoi, btnClose;
    bool syncing_ = false;
};

} // namespace game
