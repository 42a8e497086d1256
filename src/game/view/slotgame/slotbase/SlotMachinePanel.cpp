/*
 * Builds the whole machine screen from a family's skin and layout, and runs its stake, spin and
 * auto-spin state. A spin goes through _clickQuay, which checks the balance, locks the panel and
 * pushes the family's spin event. The reels view later reports the amount, the winning lines and
 * the end of the spin as events, and that end unlocks the panel and, with auto-spin on, starts the
 * next round. ktPlay_ and ktAuto_ steer this loop, while currentBet_ and totalBet_ follow idxBet_
 * and feed the labels, the jackpot code and the balance check.
 */
#include "game/view/slotgame/slotbase/SlotMachinePanel.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/Config/ConfigNameScreen.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/logic/SlotRules.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllLoading.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/widget/Widgets.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {

namespace {
constexpr std::uint32_t kMoney = 0xFFD968, kText = 0xFFF3D6, kWin = 0xA8F57A;
// The floating amount is moved left by half of this width, which turns the centre given by the
// layout into a corner.
constexpr float kFloatingWidth = 450;
constexpr float kDesignWidth = 1136, kDesignHeight = 640;
constexpr const char* kClick = "button_click";

// Only `up` is required. An empty hover or disabled name sets no skin for that state, so no
// texture is looked up under an empty name.
eng::Ref<eng::Button> faced(std::string_view up, std::string_view hover = {}, std::string_view disabled = {}) {
    auto button = Widgets::picture(up);
    if (!hover.empty()) button->setSkin(eng::ButtonState::Hover, eng::make<eng::Image>(BaseScreen::getTexture(hover)));
    if (!disabled.empty())
        button->setSkin(eng::ButtonState::Disabled, eng::make<eng::Image>(BaseScreen::getTexture(disabled)));
    return button;
}

/// Puts a button's centre at `p`.
void centre(eng::Node& node, eng::Point p) {
    // Only the width and height of the bounds are used, so the node's content has to start at its
    // own origin. A 100 x 40 button centred at (500, 600) gets its corner at (450, 580).
    const eng::Rect b = node.localBounds();
    node.setPosition(p.x - b.width / 2, p.y - b.height / 2);
}

/// The skin's picture `name` with its corner at `at`, or null for a skin without it.
eng::Ref<eng::Node> picture(std::string_view name, eng::Point at) {
    if (name.empty()) return nullptr;
    auto image = eng::make<eng::Image>(BaseScreen::getTexture(name));
    image->setPosition(at);
    return image;
}

// The flag comes from the family, which decides separately for the stake, list and back buttons.
// Spin and auto-spin play the sound without asking.
void click(bool sounds) {
    if (sounds) MainData::getInstall().playSound(kClick);
}
} // namespace

// The family is kept by reference and must outlive the panel, while the layout is copied. Children
// are drawn in the order they are added, so moving an addChild call changes what covers what.
SlotMachinePanel::SlotMachinePanel(const SlotFamily& family, const SlotPanelLayout& layout,
                                   eng::Ref<SlotReelsView> reels, eng::Ref<SlotWinLine> lines)
    : family_(family), layout_(layout), reels_(std::move(reels)), lineWin(std::move(lines)) {
    const SlotSkin& skin = family_.skin;
    arrBet_ = family_.stakeListKey.empty() ? SlotRules::defaultStakes
                                           : SlotRules::stakesFrom(mainData.objBetSlot, family_.stakeListKey);
    // The invisible backdrop gives the panel its full design size.
    if (skin.backdrop.empty()) {
        bgMask_ = addChild<eng::Quad>(kDesignWidth, kDesignHeight, eng::Color::rgb(0));
    } else {
        auto backdrop = addChild<eng::Image>(getTexture(skin.backdrop));
        backdrop->resize(kDesignWidth, kDesignHeight);
        bgMask_ = backdrop;
    }
    bgMask_->setAlpha(0);
    auto reelFrame = picture(skin.reelFrame, layout_.reelFrame);
    auto machineFrame = picture(skin.machineFrame, layout_.machineFrame);
    // Either frame is null when the skin does not name it, and is then skipped. The later one in
    // the array lies on top.
    for (const auto& frame :
         layout_.reelFrameFirst ? std::array{reelFrame, machineFrame} : std::array{machineFrame, reelFrame})
        if (frame) addChild(frame);
    addChild(eng::Ref<eng::Node>(reels_));
    reels_->setPosition(layout_.reels);
    // Added after the reels so that it lies over them, and before the win lines so that these stay
    // visible on it.
    if (auto cover = picture(skin.reelCover, layout_.reelFrame)) addChild(cover);
    if (lineWin) {
        addChild(eng::Ref<eng::Node>(lineWin));
        lineWin->setPosition(layout_.overlay);
    }
    if (auto bar = picture(skin.bar, layout_.bar)) addChild(bar);
    for (auto [name, at] : {std::pair{skin.jackpotPlate, layout_.jackpotPlate},
                            std::pair{skin.betPlate, layout_.betPlate}, std::pair{skin.winPlate, layout_.winPlate}})
        if (auto plate = picture(name, {})) {
            // The plate is made at the origin first, because centring needs the size of the loaded
            // picture.
            addChild(plate);
            centre(*plate, at);
        }

    btnAuto = faced(skin.autoOff, skin.autoOffHover);
    addChild(btnAuto);
    btnQuay = faced(skin.spin, skin.spinHover, skin.spinDisabled);
    addChild(btnQuay);
    btnDown = faced(skin.betDown, skin.betDownHover);
    addChild(btnDown);
    btnUp = faced(skin.betUp, skin.betUpHover);
    addChild(btnUp);
    // The layout gives centres for these four buttons, but corners for the column and the back
    // button further down.
    centre(*btnAuto, layout_.autoSpin);
    centre(*btnQuay, layout_.spin);
    centre(*btnDown, layout_.betDown);
    centre(*btnUp, layout_.betUp);
    if (layout_.stakePressed)
        for (auto* b : {btnDown.get(), btnUp.get()}) b->setPressedScale(layout_.pressedScale);

    // The black box has the same rectangle as the jackpot label and must be added before it, or it
    // would hide the number.
    if (layout_.jackpotBox) {
        auto box = addChild<eng::Quad>(layout_.jackpot.width, layout_.jackpot.height, eng::Color::rgb(0));
        box->setPosition(layout_.jackpot.x - layout_.jackpot.width / 2, layout_.jackpot.y - layout_.jackpot.height / 2);
    }
    lbJackpot = meterLabel(layout_.jackpot, kMoney, 30);
    lbBet = meterLabel(layout_.bet, kText, 22);
    lbTotalBet = meterLabel(layout_.total, kMoney, 22);
    lbWinMoney = meterLabel(layout_.win, kWin, 24);

    lbMoneyWin = addChild<SlotHKMoneyWin>();
    lbMoneyWin->setPosition(layout_.floatingWin.x - kFloatingWidth / 2, layout_.floatingWin.y);
    lbMoneyWin->setVisible(false);

    btnHelp = Widgets::picture(skin.help);
    btnHistory = Widgets::picture(skin.history);
    btnTop = Widgets::picture(skin.top);
    btnBack = faced(skin.back, skin.backHover);
    for (const auto& b : {btnHelp, btnHistory, btnTop, btnBack}) addChild(b);
    // With the default step of 70 and a column at y = 200, the ranking lies at 200, the history at
    // 270 and the help at 340.
    btnTop->setPosition(layout_.column);
    btnHistory->setPosition(layout_.column.x, layout_.column.y + layout_.columnStep);
    btnHelp->setPosition(layout_.column.x, layout_.column.y + 2 * layout_.columnStep);
    btnBack->setPosition(layout_.back);
    for (auto* b : {btnTop.get(), btnHistory.get(), btnHelp.get()}) b->setPressedScale(layout_.pressedScale);

    btnQuay->onTriggered([this] { _clickQuay(); });
    btnAuto->onTriggered([this] { _clickAuto(); });
    btnDown->onTriggered([this] {
        // The click sounds before stepBet decides, so it is heard even when the stake is locked
        // during a spin.
        click(family_.clickStake);
        stepBet(-1);
    });
    btnUp->onTriggered([this] {
        click(family_.clickStake);
        stepBet(1);
    });
    btnTop->onTriggered([this] {
        click(family_.clickLists);
        ControllScreenDialog::getInstall().addSlotTop(family_.topType);
    });
    btnHistory->onTriggered([this] {
        click(family_.clickLists);
        ControllScreenDialog::getInstall().addSlotTop(family_.historyType);
    });
    btnHelp->onTriggered([this] {
        click(family_.clickLists);
        ControllScreenDialog::getInstall().addSlotTambaHelp(std::string(family_.helpPicture));
    });
    btnBack->onTriggered([this] {
        click(family_.clickBack);
        ControllScreen::getInstall().changeScreen(ConfigNameScreen::SELECT_GAME);
    });

    // These three stay connected when the panel leaves the stage, unlike the EventGame listener,
    // which is added and removed with each visit.
    listen(*reels_, SlotReelsView::SHOW_MONEY_WIN, &SlotMachinePanel::_showMoneyGame);
    listen(*reels_, SlotReelsView::SHOW_LINE, &SlotMachinePanel::_showLine);
    listen(*reels_, SlotReelsView::RESET_GAME, &SlotMachinePanel::_resetGame);
}

SlotMachinePanel::~SlotMachinePanel() = default;

// The x and y of `box` are its centre. A box at (568, 40) of 200 x 30 puts the label's corner at
// (468, 25).
eng::Ref<eng::Label> SlotMachinePanel::meterLabel(const eng::Rect& box, std::uint32_t colour, float size) {
    auto label = Widgets::label(size, colour, eng::Align::Center, box.width, box.height, true);
    addChild(label);
    label->setPosition(box.x - box.width / 2, box.y - box.height / 2);
    return label;
}

void SlotMachinePanel::_addToStage() {
    ControllLoading::getInstall().hideLoading();
    // Must exist before setLabelBet below, which hands it the code of the stake's jackpot.
    getJackpot = std::make_unique<SlotCurrentJackpot>(*lbJackpot);
    listen(EventGame::getInstall(), EventGame::CHANGE_DATA_SCREEN, &SlotMachinePanel::onControllerData);
    // Also pushes the stake event, so listeners learn the stake on entry without a press of the
    // steppers.
    setLabelBet();
    lbWinMoney->setText(PlayingLogic::format(0));
    ktAuto_ = false;
    showAuto();
    setPlaying(false);
}

void SlotMachinePanel::_removeFromStage() {
    // No new skin: the screen has let its atlas go by now, and a visit builds a new panel.
    ktAuto_ = false;
    unlisten(EventGame::getInstall(), EventGame::CHANGE_DATA_SCREEN, &SlotMachinePanel::onControllerData);
    // The counter would go on counting for a panel nobody sees.
    if (getJackpot) getJackpot->clearTimer();
}

// Built from currentBet_, so the stake has to be updated before this is asked.
std::string SlotMachinePanel::jackpotCode() const {
    return SlotRules::jackpotCode(family_.jackpotPrefix, family_.tierSuffixes, currentBet_);
}

void SlotMachinePanel::stepBet(int by) {
    if (family_.stakeLockedWhileSpinning && ktPlay_) return;
    // The result is used as an index into arrBet_ without a further check, so it must stay inside
    // the list.
    idxBet_ = SlotRules::step(idxBet_, int(arrBet_.size()), by);
    setLabelBet();
}

// Makes the stake at idxBet_ the current one, shows it and announces it. Needs a filled arrBet_
// with idxBet_ inside it.
void SlotMachinePanel::setLabelBet() {
    currentBet_ = arrBet_[std::size_t(idxBet_)];
    lbBet->setText(PlayingLogic::format(currentBet_));
    EventGame::getInstall().PushEvent(family_.stakeEvent, {{"money", currentBet_}});
    totalBet_ = SlotRules::totalOf(currentBet_);
    lbTotalBet->setText(PlayingLogic::format(totalBet_));
    // Null until the panel first enters the stage.
    if (getJackpot) getJackpot->setCode(jackpotCode());
    onStakeSelected();
}

// The flag and the button change together: the disabled button stops presses by hand, the flag
// stops the calls that come from _clickAuto.
void SlotMachinePanel::setPlaying(bool on) {
    ktPlay_ = on;
    btnQuay->setEnabled(!on);
}

// Draws the button from ktAuto_, so callers change the flag first.
void SlotMachinePanel::showAuto() {
    const SlotSkin& skin = family_.skin;
    btnAuto->setSkin(eng::ButtonState::Up, eng::make<eng::Image>(getTexture(ktAuto_ ? skin.autoOn : skin.autoOff)));
    // Switched on, the button has no hover face of its own.
    const std::string_view hover = ktAuto_ ? skin.autoOn : skin.autoOffHover.empty() ? skin.autoOff : skin.autoOffHover;
    // Replaced on every switch too, or a pointer resting on the button would still see the face of
    // the former state.
    btnAuto->setSkin(eng::ButtonState::Hover, eng::make<eng::Image>(getTexture(hover)));
}

// Shared by the spin button, auto-spin and the end of a round. The balance is checked before
// ktPlay_, so switching auto-spin on during a spin with too little money turns it off again and
// offers the shop at once. With a total of 2000, a balance of 1999 is refused and 2000 is enough.
void SlotMachinePanel::_clickQuay() {
    mainData.playSound(kClick);
    if (mainData.player().money < totalBet_) {
        ktAuto_ = false;
        showAuto();
        // A spin under way keeps playing: only its own end frees the panel.
        if (!ktPlay_) setPlaying(false);
        ControllDialog::getInstall().addDialogNapTien(ControllLanguage::getInstall().getData("180"));
        return;
    }
    // Reached when auto-spin is switched on during a spin: nothing is sent now, and _resetGame
    // starts the next round.
    if (ktPlay_) return;
    // Locks before the event is pushed, so that a refusal arriving during the push can unlock the
    // panel and is not overwritten.
    setPlaying(true);
    if (lineWin) lineWin->clearLine();
    lbWinMoney->setText(PlayingLogic::format(0));
    // At this point the panel is locked, the old lines are cleared and the win shows 0, but the
    // spin event has not gone out yet.
    onSpinSent();
    EventGame::getInstall().PushEvent(family_.spinEvent, eng::Json::object());
}

// Switching on spins at once. Switching off leaves a running spin alone, and _resetGame then
// starts no other.
void SlotMachinePanel::_clickAuto() {
    mainData.playSound(kClick);
    ktAuto_ = !ktAuto_;
    showAuto();
    if (ktAuto_) _clickQuay();
}

void SlotMachinePanel::_showMoneyGame(const eng::Event& event) {
    const std::int64_t money = event.view()["money"].i64();
    lbWinMoney->setText(PlayingLogic::format(money));
    // A loss still writes its amount to the win label, but shows no floating one.
    if (money > 0) lbMoneyWin->setMoneyWin(money);
}

void SlotMachinePanel::_showLine(const eng::Event& event) {
    if (lineWin) lineWin->addLine(event.view()["idx"].i32(-1));
}

void SlotMachinePanel::_resetGame() {
    // Has to come first, since _clickQuay returns early while ktPlay_ is set. Each automatic round
    // passes the balance check there again.
    setPlaying(false);
    if (ktAuto_ && onStage()) _clickQuay();
}

void SlotMachinePanel::onControllerData(const eng::Event& event) {
    eng::JsonView e = event.view();
    const std::string type = e["type"].str();
    if (type == SlotFamilyEvents::SPIN_DROPPED) {
        // Cleared so that the end of a spin still on the reels does not start another.
        ktAuto_ = false;
        showAuto();
        // Turning reels keep the button locked; their RESET_GAME frees it later.
        if (!reels_->spinning()) setPlaying(false);
    } else if (type == SlotFamilyEvents::STAKE_RESTORED) {
        const std::int64_t money = e["data"]["money"].i64();
        // With stakes 100, 1000 and 10000, a restored 1000 gives index 1. A stake outside the list
        // changes nothing.
        auto it = std::find(arrBet_.begin(), arrBet_.end(), money);
        if (it == arrBet_.end()) return;
        // Kept in step with the amount, so the next press of a stepper starts from the restored
        // stake.
        idxBet_ = int(it - arrBet_.begin());
        // The server holds this stake already: show it without asking again.
        currentBet_ = money;
        lbBet->setText(PlayingLogic::format(currentBet_));
        totalBet_ = SlotRules::totalOf(currentBet_);
        lbTotalBet->setText(PlayingLogic::format(totalBet_));
        if (getJackpot) getJackpot->setCode(jackpotCode());
        onStakeSelected();
    }
}

} // namespace game
