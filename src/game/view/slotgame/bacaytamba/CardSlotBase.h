#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/game/minigame/SlotFamily.h"
#include "game/view/BaseScreen.h"
#include "game/view/slotgame/bacaytamba/CardReelsView.h"
#include "game/view/slotgame/bacaytamba/CardStakeStepper.h"
#include "game/view/widget/SlotCurrentJackpot.h"
#include "game/view/widget/SlotHKMoneyWin.h"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

/// What the panels of the three card mini slots share: the stake stepper, whose every change goes
/// to the server and rebinds the jackpot label; the spin, which needs VIZ of at least the money per
/// line (short, auto mode ends and the shop is offered); auto mode, which spins again after every
/// reset; the floating win; and the controller's word that a spin went nowhere (the panel goes idle
/// with auto off) or that a stake was refused (the stepper goes back to the stake the server holds).
/// A panel builds its own pieces and hands them over with `attach`.
class CardSlotBase : public BaseScreen {
public:
    explicit CardSlotBase(const SlotFamily& family);
    ~CardSlotBase() override;

    void _clickQuay();
    void _clickTuQuay();
    void setAuto(bool on);
    void setBetMoney();

    [[nodiscard]] std::int64_t currentBet() const { return stepper_->currentBet(); }
    [[nodiscard]] bool ktPlay() const { return ktPlay_; }
    [[nodiscard]] bool ktAuto() const { return ktAuto_; }
    [[nodiscard]] std::string jackpotCode() const;
    [[nodiscard]] CardStakeStepper& stepper() const { return *stepper_; }
    [[nodiscard]] CardReelsView& reels() const { return *reels_; }
    [[nodiscard]] eng::Button& spinButton() const { return *btnQuay; }
    [[nodiscard]] eng::Label& jackpotLabel() const { return *lbJackpot; }
    [[nodiscard]] SlotHKMoneyWin& floatingWin() const { return *lbMoneyWin; }
    [[nodiscard]] const SlotFamily& family() const { return family_; }

protected:
    void attach(eng::Ref<CardReelsView> reels, eng::Ref<CardStakeStepper> stepper, eng::Ref<eng::Button> spin,
                eng::Ref<eng::Label> jackpot, eng::Ref<SlotHKMoneyWin> floatingWin);
    /// Shows auto mode on its control.
    virtual void showAuto() {}
    /// Sets `ktPlay` and the spin button.
    virtual void setPlaying(bool on);
    virtual void _resetGame();
    /// The spin went nowhere: idle with auto off.
    virtual void spinDropped();
    void _showMoneyWin(const eng::Event& event);
    void _addToStage() override;
    void _removeFromStage() override;

    bool ktPlay_ = false, ktAuto_ = false;

private:
    void onControllerData(const eng::Event& event);

    const SlotFamily& family_;
    eng::Ref<CardReelsView> reels_;
    eng::Ref<CardStakeStepper> stepper_;
    eng::Ref<eng::Button> btnQuay;
    eng::Ref<eng::Label> lbJackpot;
    eng::Ref<SlotHKMoneyWin> lbMoneyWin;
    std::unique_ptr<SlotCurrentJackpot> getJackpot;
};

} // namespace game
