/*
 * Runs the course of play that the card slot panels share. attach wires the pieces once; entering
 * the stage then binds the jackpot label and announces the first stake. A click checks the money,
 * marks the panel as playing and pushes the family's spin event. The panel stays busy until the
 * reels raise their reset or the controller reports a dropped spin, and in auto mode a reset leads
 * straight to the next click.
 */
#include "game/view/slotgame/bacaytamba/CardSlotBase.h"

#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/game/minigame/CardSlotFamilies.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"

namespace game {

// Only a reference to the family is kept, so it must outlive the panel.
CardSlotBase::CardSlotBase(const SlotFamily& family) : family_(family) {}

CardSlotBase::~CardSlotBase() = default;

// Must run before the panel enters the stage, since _addToStage, currentBet and the click handlers
// use these pieces without a null check.
void CardSlotBase::attach(eng::Ref<CardReelsView> reels, eng::Ref<CardStakeStepper> stepper, eng::Ref<eng::Button> spin,
                          eng::Ref<eng::Label> jackpot, eng::Ref<SlotHKMoneyWin> floatingWin) {
    reels_ = std::move(reels);
    stepper_ = std::move(stepper);
    btnQuay = std::move(spin);
    lbJackpot = std::move(jackpot);
    lbMoneyWin = std::move(floatingWin);
    lbMoneyWin->setVisible(false);
    btnQuay->onTriggered([this] { _clickQuay(); });
    listen(*stepper_, CardStakeStepper::CHANGE, &CardSlotBase::setBetMoney);
    listen(*reels_, CardReelsView::SHOW_MONEY_WIN, &CardSlotBase::_showMoneyWin);
    listen(*reels_, CardReelsView::RESET_GAME, &CardSlotBase::_resetGame);
}

void CardSlotBase::_addToStage() {
    listen(EventGame::getInstall(), EventGame::CHANGE_DATA_SCREEN, &CardSlotBase::onControllerData);
    // Made before setBetMoney below, which gives it the code of the jackpot to follow.
    getJackpot = std::make_unique<SlotCurrentJackpot>(*lbJackpot);
    stepper_->reset();
    lbMoneyWin->setVisible(false);
    // The stepper's reset raises no CHANGE, so the opening stake is announced here.
    setBetMoney();
}

void CardSlotBase::_removeFromStage() {
    ktAuto_ = false;
    unlisten(EventGame::getInstall(), EventGame::CHANGE_DATA_SCREEN, &CardSlotBase::onControllerData);
    if (getJackpot) getJackpot->clearTimer();
}

std::string CardSlotBase::jackpotCode() const { return CardSlotFamilies::jackpotCode(family_, currentBet()); }

void CardSlotBase::setBetMoney() {
    EventGame::getInstall().PushEvent(family_.stakeEvent, {{"money", currentBet()}});
    if (getJackpot) getJackpot->setCode(jackpotCode());
}

void CardSlotBase::setPlaying(bool on) {
    ktPlay_ = on;
    btnQuay->setEnabled(!on);
}

void CardSlotBase::_clickQuay() {
    mainData.playSound("button_click");
    if (mainData.player().money < currentBet()) {
        setAuto(false);
        // A game under way keeps playing: only its own end frees the panel.
        if (!ktPlay_) setPlaying(false);
        ControllDialog::getInstall().addDialogNapTien(ControllLanguage::getInstall().getData("180"));
        return;
    }
    if (ktPlay_) return;
    setPlaying(true);
    EventGame::getInstall().PushEvent(family_.spinEvent, eng::Json::object());
}

void CardSlotBase::_clickTuQuay() {
    mainData.playSound("button_click");
    // Set before the click, because a click without enough money turns auto mode off again.
    setAuto(!ktAuto_);
    if (ktAuto_) _clickQuay();
}

void CardSlotBase::setAuto(bool on) {
    ktAuto_ = on;
    showAuto();
}

void CardSlotBase::_showMoneyWin(const eng::Event& event) {
    const std::int64_t money = event.view()["money"].i64();
    if (money > 0) lbMoneyWin->setMoneyWin(money);
}

void CardSlotBase::_resetGame() {
    // Comes first, as _clickQuay starts nothing while ktPlay_ is set.
    setPlaying(false);
    if (ktAuto_ && onStage()) _clickQuay();
}

void CardSlotBase::spinDropped() {
    setAuto(false);
    // Reels still turning end with their own RESET_GAME, which frees the panel then; with auto
    // already off, that reset starts no new spin.
    if (!reels_->turning()) setPlaying(false);
}

void CardSlotBase::onControllerData(const eng::Event& event) {
    const eng::JsonView e = event.view();
    const std::string type = e["type"].str();
    // The event is shared, so data for another game is passed over.
    if (e["data"]["game"].str() != family_.serverCode) return;
    if (type == SlotFamilyEvents::SPIN_DROPPED) return spinDropped();
    if (type != SlotFamilyEvents::STAKE_RESTORED) return;
    // The server holds this stake already: show it without asking again.
    if (stepper_->select(e["data"]["money"].i64()) && getJackpot) getJackpot->setCode(jackpotCode());
}

} // namespace game
