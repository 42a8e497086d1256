#pragma once

#include "engine/geom/Geometry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/game/minigame/SlotFamily.h"
#include "game/view/BaseScreen.h"
#include "game/view/slotgame/slotbase/SlotReelsView.h"
#include "game/view/slotgame/slotbase/SlotWinLine.h"
#include "game/view/widget/SlotCurrentJackpot.h"
#include "game/view/widget/SlotHKMoneyWin.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

/// Where a game's panel puts its pieces, in the panel's 1136 x 640 design space. A box is the
/// centre of a label of that size; the column buttons go from `column` down by `columnStep`.
struct SlotPanelLayout {
    /// The reel frame's corner; the skin's picture over the reels lies at the same place.
    eng::Point reelFrame, machineFrame, reels, overlay, bar;
    /// The reel frame under the machine frame (Vad Arav) or over it (Vu Va Dar).
    bool reelFrameFirst = true;
    eng::Rect jackpot, bet, total, win;
    bool jackpotBox = false;
    eng::Point betDown, betUp, autoSpin, spin, back, column;
    float columnStep = 70;
    /// The centre of the floating win amount.
    eng::Point floatingWin;
    /// The centres of the skin's plates under the jackpot, the total stake and the amount won.
    eng::Point jackpotPlate, betPlate, winPlate;
    /// How far the ranking, history and help buttons shrink while pressed, and whether the stake
    /// steppers shrink as far.
    float pressedScale = 0.95f;
    bool stakePressed = false;
};

/// The machine of a 20-line slot: the reels and the win lines, the stake stepper with the total of
/// twenty lines, spin and auto-spin, the jackpot of the stake's tier, the amount won, and the buttons
/// of the ranking, the history, the help and the way home, all in the pictures of the family's skin.
/// Spinning needs a balance that covers the total; short, auto-spin ends and the shop is offered. A
/// spin that goes nowhere re-arms the panel. A game without win lines passes none.
class SlotMachinePanel : public BaseScreen {
public:
    SlotMachinePanel(const SlotFamily& family, const SlotPanelLayout& layout, eng::Ref<SlotReelsView> reels,
                     eng::Ref<SlotWinLine> lines = nullptr);
    ~SlotMachinePanel() override;

    void _clickQuay();
    void _clickAuto();
    void stepBet(int by);

    [[nodiscard]] std::int64_t currentBet() const { return currentBet_; }
    [[nodiscard]] std::int64_t totalBet() const { return totalBet_; }
    [[nodiscard]] const std::vector<std::int64_t>& arrBet() const { return arrBet_; }
    [[nodiscard]] bool ktPlay() const { return ktPlay_; }
    [[nodiscard]] bool ktAuto() const { return ktAuto_; }
    [[nodiscard]] std::string jackpotCode() const;
    [[nodiscard]] SlotReelsView& reels() const { return *reels_; }
    /// Only for a game with win lines; the others show paying lines by their symbols alone.
    [[nodiscard]] SlotWinLine& winLines() const { return *lineWin; }
    [[nodiscard]] bool hasWinLines() const { return bool(lineWin); }
    [[nodiscard]] eng::Button& spinButton() const { return *btnQuay; }
    [[nodiscard]] eng::Button& autoButton() const { return *btnAuto; }
    [[nodiscard]] eng::Button& betUpButton() const { return *btnUp; }
    [[nodiscard]] eng::Button& betDownButton() const { return *btnDown; }
    [[nodiscard]] eng::Button& topButton() const { return *btnTop; }
    [[nodiscard]] eng::Button& historyButton() const { return *btnHistory; }
    [[nodiscard]] eng::Button& helpButton() const { return *btnHelp; }
    [[nodiscard]] eng::Label& winLabel() const { return *lbWinMoney; }
    [[nodiscard]] eng::Label& jackpotLabel() const { return *lbJackpot; }
    [[nodiscard]] eng::Label& totalLabel() const { return *lbTotalBet; }
    [[nodiscard]] SlotHKMoneyWin& floatingWin() const { return *lbMoneyWin; }
    [[nodiscard]] const SlotFamily& family() const { return family_; }
    [[nodiscard]] eng::Button& backButton() const { return *btnBack; }
    /// The invisible backdrop of the design size under everything, which gives the panel its width.
    [[nodiscard]] eng::Node& bgMask() const { return *bgMask_; }
    /// The width by which the screen centres the panel, in the screen's space.
    [[nodiscard]] virtual float centringWidth() const { return width(); }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    /// After every stake shown, the first one included.
    virtual void onStakeSelected() {}
    /// After a spin was announced.
    virtual void onSpinSent() {}

private:
    void setLabelBet();
    void showAuto();
    void setPlaying(bool on);
    void _showMoneyGame(const eng::Event& event);
    void _showLine(const eng::Event& event);
    void _resetGame();
    void onControllerData(const eng::Event& event);
    eng::Ref<eng::Label> meterLabel(const eng::Rect& box, std::uint32_t colour, float size);

    const SlotFamily& family_;
    SlotPanelLayout layout_;
    std::vector<std::int64_t> arrBet_;
    int idxBet_ = 0;
    std::int64_t currentBet_ = 0, totalBet_ = 0;
    bool ktPlay_ = false, ktAuto_ = false;
    eng::Ref<SlotReelsView> reels_;
    eng::Ref<SlotWinLine> lineWin;
    eng::Ref<eng::Node> bgMask_;
    eng::Ref<eng::Label> lbJackpot, lbBet, lbTotalBet, lbWinMoney;
    eng::Ref<SlotHKMoneyWin> lbMoneyWin;
    eng::Ref<eng::Button> btnQuay, btnAuto, btnDown, btnUp, btnTop, btnHistory, btnHelp, btnBack;
    std::unique_ptr<SlotCurrentJackpot> getJackpot;
};

} // namespace game
