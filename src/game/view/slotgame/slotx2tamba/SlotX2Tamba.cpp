/*
 * Assembles the X2 slot panel and runs its double-up round on top of the shared card slot base,
 * which is handed the reels, stepper, spin button, jackpot label and floating win through attach.
 * A phase-two event from the reels opens the guess panel, updates the amount at stake and lights
 * the level dots; in auto mode it is answered at once by taking the win. Events on the bus refresh
 * the balance and unlock the guess buttons after a refusal. The reset clears the round's state
 * before the base resets its own. The window class at the end creates the panel and forwards its
 * request for the rules.
 */
#include "game/view/slotgame/slotx2tamba/SlotX2Tamba.h"

#include "game/controller/event/EventGame.h"
#include "game/controller/game/minigame/CardSlotFamilies.h"
#include "game/controller/game/minigame/ControllMiniGameSlotX2Tamba.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/model/MainData.h"
#include "game/model/RoomCurrency.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/slotgame/bacaytamba/CardSlotLooks.h"
#include "game/view/widget/Widgets.h"

#include <algorithm>

namespace game {

namespace {
constexpr eng::Point kX2Reels{123, 123}, kX2ReelFrame{120, 120}, kX2Column{458, 125}, kX2Stepper{280, 418},
    kX2Auto{95, 418}, kX2Spin{465, 418}, kX2Top{512, 172}, kX2Rules{512, 250}, kX2Close{530, 30};
constexpr eng::Rect kX2Jackpot{290, 90, 240, 40}, kX2CurrentWin{68, 268, 116, 34}, kX2Balance{68, 172, 116, 34};
constexpr float kX2FloatingY = 190, kX2FloatingW = 450, kX2DotStep = 17;
constexpr std::uint32_t kX2Money = 0xFFD968, kX2Text = 0xFFF3D6, kX2Win = 0xA8F57A;
constexpr const char* kX2Neutral = "SlotX2IconCongDon";
constexpr const char* kX2Unlit = "SlotX2Dot1";
constexpr const char* kX2Lit = "SlotX2Dot2";

eng::Ref<eng::Label> x2BoxLabel(BaseScreen& parent, const eng::Rect& box, std::uint32_t colour, float size) {
    // The box gives its centre, not its corner: the jackpot box {290, 90, 240, 40} puts the label
    // at 170, 70.
    auto label = Widgets::add(parent, Widgets::label(size, colour, eng::Align::Center, box.width, box.height, true));
    label->setPosition(box.x - box.width / 2, box.y - box.height / 2);
    return label;
}
} // namespace

const CardReelsLayout& SlotX2Spin::reelsLayout() {
    // Static, since SlotX2Spin calls this while its base is still being constructed, and all reels
    // of this kind can share the one layout.
    static const CardReelsLayout layout{.reels = 3,
                                        .fullDeck = true,
                                        .fillerWindow = 14,
                                        .stopAfter = 1500,
                                        .miniGame = "slotbacay",
                                        .reelX = 12.5f,
                                        .maskPicture = "SlotX2Mask1",
                                        .maskThreshold = 0.1f,
                                        .maskX = 0,
                                        .resultType = "SlotxxxUpdateMatchStatus",
                                        .cardsKey = "slotxxxResult",
                                        .phased = true};
    return layout;
}

SlotX2Tamba::SlotX2Tamba() : CardSlotBase(CardSlotFamilies::slotxxx()) {
    addChild<eng::Image>(getTexture("SlotX2Bg1"));
    auto reels = addChild<SlotX2Spin>();
    reels->setPosition(kX2Reels);
    addChild<eng::Image>(getTexture("SlotX2Mask"))->setPosition(kX2ReelFrame);
    // Added after the reels and their frame, so that it is drawn over them; hidden until a win is
    // offered.
    miniGame_ = addChild<SlotX2BigAndSmallGame>();
    miniGame_->setPosition(kX2ReelFrame);
    miniGame_->setVisible(false);

    column_ = addChild<eng::Node>();
    column_->setPosition(kX2Column);
    // Dots run from the top down, 17 apart, so the eighth lies at 119. They start with the neutral
    // picture, which does not come back once showCongDon has set a level.
    for (int k = 0; k < DOTS; ++k) {
        dots_[std::size_t(k)] = column_->addChild<eng::Image>(getTexture(kX2Neutral));
        dots_[std::size_t(k)]->setPosition(0, kX2DotStep * float(k));
        dotFrames_[std::size_t(k)] = kX2Neutral;
    }

    auto jackpot = x2BoxLabel(*this, kX2Jackpot, kX2Money, 30);
    lbCurrentWin = x2BoxLabel(*this, kX2CurrentWin, kX2Win, 22);
    lbCurrentWin->setText("0");
    lbBalance = x2BoxLabel(*this, kX2Balance, kX2Text, 18);
    showBalance();

    auto stepper = addChild<CardStakeStepper>(CardSlotFamilies::defaultStakes,
                                              CardStakeStepper::Looks{.minus = "SlotX2BtnTruTien",
                                                                      .plus = "SlotX2BtnCongTien",
                                                                      .minusHover = "SlotX2BtnTruTienPress",
                                                                      .plusHover = "SlotX2BtnCongTienPress",
                                                                      .labelWidth = 130});
    cardslot::centre(*stepper, kX2Stepper);
    auto spin = Widgets::add(*this, cardslot::pressLook("SlotX2BtnQuay", "SlotX2BtnQuayDisable"));
    cardslot::centre(*spin, kX2Spin);
    btnTuDong = Widgets::add(*this, cardslot::pressLook("SlotX2BtnTuDong"));
    cardslot::centre(*btnTuDong, kX2Auto);
    btnTop = Widgets::add(*this, cardslot::pressLook("SlotX2BtnTop"));
    cardslot::centre(*btnTop, kX2Top);
    btnLuatChoi = Widgets::add(*this, cardslot::pressLook("SlotX2BtnLuatChoi"));
    cardslot::centre(*btnLuatChoi, kX2Rules);
    btnClose = Widgets::add(*this, Widgets::picture("DialogBtnClose"));
    cardslot::centre(*btnClose, kX2Close);
    // Added last, to float over everything else; its 450 width is centred in the 560 panel, which
    // puts it at 55.
    auto win = addChild<SlotHKMoneyWin>();
    win->setPosition(WIDTH / 2 - kX2FloatingW / 2, kX2FloatingY);

    btnTuDong->onTriggered([this] { _clickTuQuay(); });
    btnTop->onTriggered([this] {
        mainData.playSound("button_click");
        ControllScreenDialog::getInstall().addSlotTop(family().topType);
    });
    btnLuatChoi->onTriggered([this] {
        mainData.playSound("button_click");
        dispatch(HELP);
    });
    btnClose->onTriggered([this] {
        mainData.playSound("button_click");
        dispatch(CLOSE);
    });
    listen(*reels, CardReelsView::SHOW_MONEY_WIN_PLAYER, &SlotX2Tamba::_showMoneyWinPlayer);
    listen(*reels, CardReelsView::SHOW_PHASE2, &SlotX2Tamba::_showPhase2);
    attach(reels, stepper, spin, jackpot, win);
}

void SlotX2Tamba::_addToStage() {
    CardSlotBase::_addToStage();
    listen(EventGame::getInstall(), EventGame::CHANGE_DATA_SCREEN, &SlotX2Tamba::onGuessRefused);
    // The balance follows the player: written once, it showed the stakes and wins of every spin
    // since the window opened as if they had not happened.
    listen(EventGame::getInstall(), EventGame::CHANGE_INFO_PLAYER, &SlotX2Tamba::showBalance);
    // Catches up with changes of the player's money made while the panel was off the stage and not
    // listening.
    showBalance();
}

void SlotX2Tamba::_removeFromStage() {
    CardSlotBase::_removeFromStage();
    // Takes back the panel's own bus listeners one for one; a listener added in _addToStage needs
    // its counterpart here.
    unlisten(EventGame::getInstall(), EventGame::CHANGE_DATA_SCREEN, &SlotX2Tamba::onGuessRefused);
    unlisten(EventGame::getInstall(), EventGame::CHANGE_INFO_PLAYER, &SlotX2Tamba::showBalance);
}

void SlotX2Tamba::showBalance() { lbBalance->setText(PlayingLogic::format(mainData.player().money)); }

void SlotX2Tamba::showAuto() {
    // While auto runs, the button shows the same picture for up and hover; both skins are replaced
    // on each change, so neither is left over from the other mode.
    if (ktAuto_) {
        btnTuDong->setSkin(eng::ButtonState::Up, eng::make<eng::Image>(getTexture("SlotX2BtnDung")));
        btnTuDong->setSkin(eng::ButtonState::Hover, eng::make<eng::Image>(getTexture("SlotX2BtnDung")));
    } else {
        btnTuDong->setSkin(eng::ButtonState::Up, eng::make<eng::Image>(getTexture("SlotX2BtnTuDong")));
        btnTuDong->setSkin(eng::ButtonState::Hover, eng::make<eng::Image>(getTexture("SlotX2BtnTuDongPress")));
    }
}

void SlotX2Tamba::_showMoneyWinPlayer(const eng::Event& event) {
    lbCurrentWin->setText(PlayingLogic::format(event.view()["money"].i64()));
}

// Handles each offer to double up, the first one after a spin as well as those that follow a
// guess.
void SlotX2Tamba::_showPhase2(const eng::Event& event) {
    const eng::JsonView push = event.view()["data"];
    setPlaying(true);
    if (ktAuto_) {
        // Auto mode always takes the win.
        EventGame::getInstall().PushEvent(EventGame::SlotX2StopPlaying);
        // The guess panel, the amount and the dots stay as they were, since nothing is left for
        // the player to choose.
        return;
    }
    // Has to come before setCard: it turns the card face down and cancels the running timer, so in
    // the other order the drawn card would vanish at once. It also unlocks big and small for the
    // next guess.
    showMiniGame();
    const std::string drawn = push["phase3result"].str();
    if (!drawn.empty()) miniGame_->setCard(drawn);
    if (push.has("currentXxxMoney")) {
        const std::int64_t money = push["currentXxxMoney"].i64();
        // A push that repeats the amount floats nothing.
        if (money != currentXxxMoney_) {
            // Floats the change, not the total: going from 5000 to 10000 passes 10000 and -5000.
            // The first amount of a round finds 0 stored and is only remembered, as there is
            // nothing yet to compare it with.
            if (currentXxxMoney_ > 0) floatingWin().setMoneyWin(movedBalance(money, -currentXxxMoney_));
            currentXxxMoney_ = money;
        }
    }
    // A push without a level leaves the dots as they are.
    if (push.has("currentXxxLevel")) showCongDon(push["currentXxxLevel"].i32());
}

void SlotX2Tamba::showMiniGame() {
    miniGame_->setHideCard();
    miniGame_->reset();
    miniGame_->setVisible(true);
}

void SlotX2Tamba::hideMiniGame() { miniGame_->setVisible(false); }

void SlotX2Tamba::setDot(int index, std::string_view frame) {
    // Only a view of the name is stored, so the text behind it must outlive the panel; the names
    // passed in here are constants.
    dotFrames_[std::size_t(index)] = frame;
    dots_[std::size_t(index)]->setTexture(getTexture(frame));
}

void SlotX2Tamba::showCongDon(int level) {
    column_->setVisible(true);
    // Level 3 lights dots 0, 1 and 2, counted from the top. A level of 0 or less lights none, and
    // one of 8 or more lights all.
    for (int k = 0; k < DOTS; ++k) setDot(k, k < level ? kX2Lit : kX2Unlit);
}

void SlotX2Tamba::hideCongDon() { column_->setVisible(false); }

void SlotX2Tamba::_resetGame() {
    hideMiniGame();
    hideCongDon();
    // Back to 0, so that the next round's first amount is not floated as a change from this one.
    currentXxxMoney_ = 0;
    lbCurrentWin->setText("0");
    CardSlotBase::_resetGame();
}

void SlotX2Tamba::onGuessRefused(const eng::Event& event) {
    // Other notices travel under the same event, so the type is checked first. The refused guess
    // had locked big and small, and the reset lets the player choose again.
    if (event.view()["type"].str() == ControllMiniGameSlotX2Tamba::GUESS_REFUSED) miniGame_->reset();
}

ScreenMiniGameSlotX2Tamba::ScreenMiniGameSlotX2Tamba()
    : CardSlotWindow(ATLAS, eng::make<ControllMiniGameSlotX2Tamba>(), SlotX2Tamba::WIDTH, SlotX2Tamba::HEIGHT) {}

eng::Ref<BaseScreen> ScreenMiniGameSlotX2Tamba::makePanel() {
    auto panel = eng::make<SlotX2Tamba>();
    // Inside this class HELP is the window's own event name, which differs from the panel's, so
    // the request is sent on under a new name.
    listen(*panel, SlotX2Tamba::HELP, [this](const eng::Event&) { dispatch(HELP); });
    return panel;
}

} // namespace game
