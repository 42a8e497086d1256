/*
 * Draws the table and turns server pushes into its state. A push enters through onData and goes on
 * to apply, which re-arms the poll, lets applyPhase move the bet, refund or result phase along,
 * then fills the labels. The flags ktShowTime and ktShowEnd make each phase's entry work run once
 * although the same phase is reported again and again; resetTable clears both. A bet runs the
 * other way: tapBox stores the side in ktTai, and sendChangeMoney and sendChooseMoney, which get
 * only an amount, rely on it.
 */
#include "game/view/minigame/vevidokavo/VevIdoKavoCore.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/game/minigame/ControllScreenVevIdo.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/minigame/vevidokavo/VevIdoKavo8Bat.h"
#include "game/view/minigame/vevidokavo/VevIdoKavo8Loading.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoCountDown.h"
#include "game/view/widget/SlotHKMoneyWin.h"
#include "game/view/widget/Widgets.h"

#include <algorithm>

namespace game {

namespace {
// Positions in the table's design units: TÀI in the left column, XỈU mirrored in the right one.
constexpr float kTableTaiX = 190, kTableXiuX = 810, kTableIconY = 128;
// The countdown is placed on this same point, so it counts over the bowl.
constexpr eng::Point kTableBowl{500, 262};
constexpr eng::Point kTableScore{640, 150};
constexpr float kTablePlayersY = 196, kTablePlayersW = 130, kTablePlayersH = 30, kTablePlayersGap = 10;
constexpr float kTableTotalY = 232, kTableTotalW = 190, kTableTotalH = 35;
constexpr float kTableBoxY = 272, kTableBoxW = 230, kTableBoxH = 62;
constexpr float kTableBetY = 342;
// Thirteen slots of 34 with twelve gaps of 7 make a row of 526, which leaves 19.5 free at each end
// of the 565 strip.
constexpr float kTableStripW = 565, kTableStripH = 36, kTableStripY = 422, kTableSlot = 34, kTableSlotGap = 7;
constexpr float kTableButtonsY = 492, kTableButtonsGap = 120, kTableButtonSize = 70;
constexpr float kTableWinY = 150, kTableWinW = 450;
constexpr double kTablePulseSeconds = 0.5;
constexpr int kTablePulses = 4;
constexpr float kTablePulseTai = 1.5f, kTablePulseXiu = 1.3f;
// Must stay below kHistorySlots (13): drawHistory puts the spinner in the slot after the last
// result, and with 13 results that index would fall outside the array.
constexpr std::size_t kTableHistoryShown = 12;
constexpr std::string_view kTableTopUpText = "180";

std::string money(std::int64_t value) { return PlayingLogic::format(value); }
} // namespace

VevIdoKavoCore::VevIdoKavoCore() {
    bg_ = addChild<eng::Image>(getTexture("VevIdoKavoBg"));
    bg_->resize(WIDTH, HEIGHT);

    lbMoney_ = addLabel(52, 22, 240, 36);
    lbPhien_ = addLabel(700, 22, 200, 36, eng::Align::Right);
    btnClose_ = Widgets::add(*this, Widgets::picture("VevIdoKavoBtnExit"));
    btnClose_->resize(60, 60);
    btnClose_->setPosition(WIDTH - 78, 6);
    btnClose_->onTriggered([this] { dispatch(CLOSE); });

    iconTai_ = addChild<eng::Image>(getTexture("VevIdoKavoIconTai"));
    iconXiu_ = addChild<eng::Image>(getTexture("VevIdoKavoIconXiu"));
    for (auto* icon : {iconTai_.get(), iconXiu_.get()}) icon->alignPivot();
    iconTai_->setPosition(kTableTaiX, kTableIconY);
    iconXiu_->setPosition(kTableXiuX, kTableIconY);

    bowl_ = addChild<VevIdoKavo8Bat>();
    bowl_->setPosition(kTableBowl);
    scoreBg_ = addChild<eng::Image>(getTexture("VevIdoKavoBgScore"));
    scoreBg_->alignPivot();
    scoreBg_->setPosition(kTableScore);
    lbScore_ = Widgets::add(*this, Widgets::label(30, 0x1C1418, eng::Align::Center, 80, 60, true));
    // The label is placed by its top left corner, so half of its 80 by 60 box is taken off to
    // centre it on the score picture.
    lbScore_->setPosition(kTableScore.x - 40, kTableScore.y - 30);
    countDown_ = addChild<VevIdoKavoCountDown>();
    countDown_->setPosition(kTableBowl);

    // Both columns are built by one pass each, differing only in the centre x and in the members
    // that receive the controls. For example, the 130 wide players plate starts at 190 - 65 = 125
    // on the left and at 810 - 65 = 745 on the right.
    for (bool tai : {true, false}) {
        const float cx = tai ? kTableTaiX : kTableXiuX;
        auto plate =
            addLabel(cx - kTablePlayersW / 2, kTablePlayersY, kTablePlayersW, kTablePlayersH, eng::Align::Left);
        plate->setIcon(eng::make<eng::Image>(getTexture("VevIdoKavoCountPlayer")), kTablePlayersGap);
        (tai ? lbPlayersTai_ : lbPlayersXiu_) = plate;
        auto total = addLabel(cx - kTableTotalW / 2, kTableTotalY, kTableTotalW, kTableTotalH);
        (tai ? lbMoneyTai_ : lbMoneyXiu_) = total;

        auto box = addChild<eng::Button>(eng::make<eng::Image>(getTexture("VevIdoKavoBgMoney")));
        box->resize(kTableBoxW, kTableBoxH);
        // This label belongs to the button but is also kept in lbBoxTai_ or lbBoxXiu_, through
        // which the bet flow writes the amount.
        auto amount = ThemeGame::promptFactoryLoginCenterBold(kTableBoxW, kTableBoxH);
        box->setLabel(amount);
        (tai ? lbBoxTai_ : lbBoxXiu_) = amount;
        box->setPosition(cx - kTableBoxW / 2, kTableBoxY);
        // The side is captured by value, since the loop variable is gone by the time the box is
        // pressed.
        box->onTriggered([this, tai] { tapBox(tai); });
        (tai ? boxTai_ : boxXiu_) = box;

        auto own = addLabel(cx - kTableTotalW / 2, kTableBetY, kTableTotalW, kTableTotalH);
        (tai ? lbBetTai_ : lbBetXiu_) = own;
    }

    historyStrip_ = addChild<eng::Node>();
    historyStrip_->setPosition((WIDTH - kTableStripW) / 2, kTableStripY);
    const float rowW = kHistorySlots * kTableSlot + (kHistorySlots - 1) * kTableSlotGap;
    for (int i = 0; i < kHistorySlots; ++i) {
        auto slot = historyStrip_->addChild<eng::Image>();
        slot->resize(kTableSlot, kTableSlot);
        // Slot 0 starts at 19.5 and each next one 41 further on, so slot 5 is at 224.5.
        slot->setPosition((kTableStripW - rowW) / 2 + float(i) * (kTableSlot + kTableSlotGap),
                          (kTableStripH - kTableSlot) / 2);
        slot->setVisible(false);
        slots_[std::size_t(i)] = slot;
    }
    spinner_ = historyStrip_->addChild<VevIdoKavo8Loading>();
    // Scales the spinner to the width of a slot: a width of 68 gives 0.5. The lower bound of 1
    // keeps a spinner that reports no width from causing a division by zero.
    spinner_->setScale(kTableSlot / std::max(1.f, spinner_->width()));
    spinner_->setVisible(false);

    moneyWin_ = addChild<SlotHKMoneyWin>();
    moneyWin_->setPosition((WIDTH - kTableWinW) / 2, kTableWinY);
    moneyWin_->setVisible(false);

    const std::array<std::pair<const char*, const char*>, 3> buttons = {
        {{"VevIdoKavoBtnChat", "VevIdoKavoBtnChatActive"},
         {"VevIdoKavoBtnTop", "VevIdoKavoTopPress"},
         {"VevIdoKavoBtnSoiCau", "VevIdoKavoSoiCauPress"}}};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        auto button = addChild<eng::Button>(eng::make<eng::Image>(getTexture(buttons[i].first)));
        button->setSkin(eng::ButtonState::Down, eng::make<eng::Image>(getTexture(buttons[i].second)));
        button->resize(kTableButtonSize, kTableButtonSize);
        // Indexes 0, 1 and 2 give the centres 380, 500 and 620; half the button's own width is
        // then taken off.
        button->setPosition(WIDTH / 2 + (float(i) - 1) * kTableButtonsGap - button->boxWidth() / 2, kTableButtonsY);
        (i == 0 ? btnChat_ : i == 1 ? btnTop_ : btnSoiCau_) = button;
    }
    btnChat_->onTriggered([this] { openChat(); });
    btnTop_->onTriggered([] { ControllScreenDialog::getInstall().addTopVevIdoKavo(); });
    // The history is read at the press, so the statistics get the latest list that apply stored.
    btnSoiCau_->onTriggered([this] { ControllScreenDialog::getInstall().addSoiCau(history); });

    zeroCounts();
    scoreBg_->setVisible(false);
    lbScore_->setVisible(false);
    countDown_->setVisible(false);
}

VevIdoKavoCore::~VevIdoKavoCore() = default;

eng::Ref<eng::Label> VevIdoKavoCore::addLabel(float x, float y, float w, float h, eng::Align align) {
    // The shared white styles of the dialogs, one per alignment.
    auto label = Widgets::add(*this, align == eng::Align::Left    ? ThemeGame::promptFactoryLogin(w, h)
                                     : align == eng::Align::Right ? ThemeGame::promptFactoryLoginRight(w, h)
                                                                  : ThemeGame::promptFactoryLoginCenter(w, h));
    label->setPosition(x, y);
    return label;
}

// Entering also resets the table. That clears ktShowTime, so the next bet report starts the
// countdown again after _removeFromStage has stopped it. The poll is not started here but by the
// first push heard.
void VevIdoKavoCore::_addToStage() {
    auto& bus = EventGame::getInstall();
    listen(bus, EventGame::CHANGE_DATA_SCREEN, &VevIdoKavoCore::onData);
    listen(bus, EventGame::CHANGE_INFO_PLAYER, &VevIdoKavoCore::showBalance);
    listen(*bowl_, VevIdoKavo8Bat::COMPLETE_XOC, &VevIdoKavoCore::completeXoc);
    showBalance();
    resetTable();
}

void VevIdoKavoCore::_removeFromStage() {
    auto& bus = EventGame::getInstall();
    unlisten(bus, EventGame::CHANGE_DATA_SCREEN, &VevIdoKavoCore::onData);
    unlisten(bus, EventGame::CHANGE_INFO_PLAYER, &VevIdoKavoCore::showBalance);
    // Both timer callbacks use this table, so neither may stay pending once it has left the stage.
    // The ids go back to 0 because pollPending and resetPending read 0 as no timer.
    cancelTimer(pollTimer_);
    cancelTimer(resetTimer_);
    pollTimer_ = resetTimer_ = 0;
    // The countdown has a timer of its own, which hiding the widget does not stop.
    countDown_->stopTime();
    ControllDialog::getInstall().removeDialogChatVevIdo();
}

void VevIdoKavoCore::showBalance() { lbMoney_->setText(money(mainData.player().money)); }

void VevIdoKavoCore::onData(const eng::Event& event) {
    eng::JsonView message = event.view();
    const std::string type = message["type"].str();
    if (type == ControllScreenVevIdo::START_GAME) {
        // A new game takes nothing from the message. The reset comes first, and the empty object
        // then passes through apply so that the poll is re-armed as after any other push.
        resetTable();
        apply(eng::Json::object());
    } else if (type == ControllScreenVevIdo::UPDATE_FOR_PLAYER || type == ControllScreenVevIdo::UPDATE_FOR_ALL) {
        apply(message["data"].raw());
    }
}

void VevIdoKavoCore::armPoll() {
    // Dropping the pending timer first keeps at most one poll waiting: pushes at 0 s and 2 s lead
    // to one request at 5 s, not to two at 3 s and 5 s.
    cancelTimer(pollTimer_);
    pollTimer_ = after(kPollMs, [this] {
        // The timer has fired, so its id is cleared before the request goes out; the next poll is
        // armed by the next push that reaches apply.
        pollTimer_ = 0;
        EventGame::getInstall().PushEvent(EventGame::SendVevIdoGetInfo, eng::Json::object());
    });
}

void VevIdoKavoCore::apply(const eng::Json& data) {
    armPoll();
    const VevIdoMatch match = VevIdoMatch::read(data, mainData.player().player_id);
    applyPhase(match);
    lbPlayersTai_->setText(money(match.playersTai));
    lbPlayersXiu_->setText(money(match.playersXiu));
    lbMoneyTai_->setText(money(match.moneyTai));
    lbMoneyXiu_->setText(money(match.moneyXiu));
    // Optional fields are written only when the message has them, so a push without the player's
    // bets, history, match number or chat leaves what is already shown or stored. The totals above
    // are written every time.
    if (match.myBetTai) lbBetTai_->setText(money(*match.myBetTai));
    if (match.myBetXiu) lbBetXiu_->setText(money(*match.myBetXiu));
    if (match.history) {
        history = *match.history;
        drawHistory();
    }
    if (match.matchNumber) {
        strPhien = "#" + *match.matchNumber;
        lbPhien_->setText(strPhien);
    }
    if (match.chat) ChatHistory = *match.chat;
    // Opens the chat by itself on the first push only. It comes after ChatHistory is stored, so
    // the window opens with the records of that push. No reset sets ktFirst again, so coming back
    // to the stage does not reopen the chat.
    if (ktFirst) {
        ktFirst = false;
        openChat();
    }
}

void VevIdoKavoCore::applyPhase(const VevIdoMatch& match) {
    if (match.phase == VevIdoMatch::PHASE_BET) {
        // Later bet reports of the same round stop here. Without this the countdown would restart
        // and the bowl would reset at every poll answer; the seconds run on the widget's own timer
        // instead.
        if (ktShowTime) return;
        ktShowTime = ktPlay = true;
        countDown_->setVisible(true);
        countDown_->startTime(double(match.remainingBetDuration));
        bowl_->reset();
    } else if (match.phase == VevIdoMatch::PHASE_REFUND) {
        countDown_->setVisible(false);
        // Closes betting: tapBox ignores taps from here on, and HIDE_CHOOSE takes away a chooser
        // already open. A ktShowTime that is set stays set, so a late bet report does not reopen
        // the round before a reset or a result.
        ktPlay = false;
        dispatch(HIDE_CHOOSE);
    } else if (match.phase == VevIdoMatch::PHASE_RESULT) {
        // A result without three readable faces is no result to show.
        if (ktShowEnd || !match.shakingResult) return;
        // ktShowEnd alone is not enough, because resetTable clears it after 8 s while the poll may
        // still bring the same result. The match number outlives the reset and stops a second
        // shake.
        if (match.matchNumber && *match.matchNumber == resultPlayed_) return;
        resultPlayed_ = match.matchNumber.value_or(std::string());
        ktShowEnd = true;
        ktShowTime = ktPlay = false;
        countDown_->setVisible(false);
        const auto& faces = *match.shakingResult;
        // The score and the winnings must be set before showResult, as completeXoc reads both when
        // the bowl reports back. Faces 2, 4 and 5 give 11.
        score = faces[0] + faces[1] + faces[2];
        // A negative amount becomes 0, and completeXoc then shows no win.
        myEndMatchWinningMoney = std::max<std::int64_t>(match.myEndMatchWinningMoney, 0);
        bowl_->showResult(faces);
        cancelTimer(resetTimer_);
        resetTimer_ = after(kResetMs, [this] {
            resetTimer_ = 0;
            resetTable();
        });
    }
}

void VevIdoKavoCore::zeroCounts() {
    for (auto* label : {lbPlayersTai_.get(), lbPlayersXiu_.get(), lbMoneyTai_.get(), lbMoneyXiu_.get(), lbBetTai_.get(),
                        lbBetXiu_.get(), lbBoxTai_.get(), lbBoxXiu_.get()})
        label->setText("0");
}

// Runs on entering the stage, at a new game and 8 s after a result. It drops a pending reset
// first, so that a new game starting within those 8 s is not wiped by the old timer. ktPlay, the
// history, the match number and resultPlayed_ are left alone.
void VevIdoKavoCore::resetTable() {
    cancelTimer(resetTimer_);
    resetTimer_ = 0;
    for (auto* icon : {iconTai_.get(), iconXiu_.get()}) {
        // The tween goes before the scale is set, or a pulse still running would change the scale
        // again.
        eng::Node::killTweensOf(*icon);
        icon->setScale(1);
    }
    ktShowEnd = ktShowTime = false;
    zeroCounts();
    moneyWin_->setVisible(false);
    scoreBg_->setVisible(false);
    lbScore_->setVisible(false);
    bowl_->reset();
}

void VevIdoKavoCore::completeXoc() {
    // Heard once per die: every step leaves the same picture however often it runs.
    if (myEndMatchWinningMoney > 0 && !moneyWin_->visible()) moneyWin_->setMoneyWin(myEndMatchWinningMoney);
    pulse(VevIdoRecords::sideOfSum(score));
    lbScore_->setText(std::to_string(score));
    scoreBg_->setVisible(true);
    lbScore_->setVisible(true);
}

// Starts from rest each time: it may be called again while a pulse from the previous die is
// running, so both icons lose their tweens and return to scale 1 first.
void VevIdoKavoCore::pulse(VevIdoSide side) {
    for (auto* icon : {iconTai_.get(), iconXiu_.get()}) {
        eng::Node::killTweensOf(*icon);
        icon->setScale(1);
    }
    eng::Image& icon = side == VevIdoSide::Tai ? *iconTai_ : *iconXiu_;
    eng::Image* target = &icon;
    tween(icon, kTablePulseSeconds)
        .scale(side == VevIdoSide::Tai ? kTablePulseTai : kTablePulseXiu)
        .repeat(kTablePulses)
        .onComplete([target] { target->setScale(1); });
}

// Shows the newest twelve results from the left, then the spinner, then empty slots. With 15
// records it starts at record 3, fills slots 0 to 11 and spins in slot 12; with 5 it spins in slot
// 5 and clears 6 to 12; with none it spins in slot 0.
void VevIdoKavoCore::drawHistory() {
    const auto records = VevIdoRecords::historyList(history);
    const std::size_t from = records.size() > kTableHistoryShown ? records.size() - kTableHistoryShown : 0;
    std::size_t slot = 0;
    for (std::size_t i = from; i < records.size(); ++i, ++slot) {
        const bool xiu = records[i].side == VevIdoSide::Xiu;
        slots_[slot]->setTexture(getTexture(xiu ? "VevIdoKavoHistoryXiu" : "VevIdoKavoHistoryTai"), false);
        slots_[slot]->setVisible(true);
        slotKinds_[slot] = xiu ? "xiu" : "tai";
    }
    const eng::Image& mark = *slots_[slot];
    // Half a slot is added to reach the middle of the slot: for slot 5 that is 224.5 + 17 = 241.5.
    spinner_->setPosition(mark.x() + kTableSlot / 2, mark.y() + kTableSlot / 2);
    spinner_->setVisible(true);
    slots_[slot]->setVisible(false);
    slotKinds_[slot] = "spin";
    for (++slot; slot < slots_.size(); ++slot) {
        slots_[slot]->setVisible(false);
        slotKinds_[slot].clear();
    }
}

void VevIdoKavoCore::tapBox(bool tai) {
    if (!ktPlay) return;
    // Remembered until the chooser answers. Both boxes are zeroed so that an amount typed for one
    // side does not stay there when the player switches to the other.
    ktTai = tai;
    lbBoxTai_->setText("0");
    lbBoxXiu_->setText("0");
    dispatch(SHOW_CHOOSE_MONEY);
}

void VevIdoKavoCore::sendChangeMoney(std::int64_t amount) { (ktTai ? lbBoxTai_ : lbBoxXiu_)->setText(money(amount)); }

// An amount above 0 is sent as a bet. With 0, a player whose balance is 0 gets the top-up dialog,
// and one who still has money gets no message. The bet label is not touched here; it changes when
// a push reports the player's bet.
void VevIdoKavoCore::sendChooseMoney(std::int64_t amount) {
    if (amount > 0) {
        EventGame::getInstall().PushEvent(
            EventGame::SendVevIdoAddBet,
            {{"selection", VevIdoRecords::keyOf(ktTai ? VevIdoSide::Tai : VevIdoSide::Xiu)}, {"money", amount}});
    } else if (mainData.player().money == 0) {
        ControllDialog::getInstall().addDialogNapTien(ControllLanguage::getInstall().getData(kTableTopUpText));
    }
    lbBoxTai_->setText("0");
    lbBoxXiu_->setText("0");
}

void VevIdoKavoCore::openChat() {
    std::vector<std::string> records;
    eng::JsonView(ChatHistory).forEach([&](eng::JsonView record) {
        // Entries that are not strings are skipped, so the dialog may get fewer records than
        // ChatHistory holds.
        if (record.isString()) records.push_back(record.str());
    });
    ControllDialog::getInstall().addDialogChatVevIdo(records);
}

std::string VevIdoKavoCore::text(Text which) const {
    // In the order of `Text`.
    const std::array<const eng::Label*, 11> labels = {lbMoney_.get(),      lbPhien_.get(),    lbPlayersTai_.get(),
                                                      lbPlayersXiu_.get(), lbMoneyTai_.get(), lbMoneyXiu_.get(),
                                                      lbBoxTai_.get(),     lbBoxXiu_.get(),   lbBetTai_.get(),
                                                      lbBetXiu_.get(),     lbScore_.get()};
    // The enum value is the index, so BoxTai, which is 6, reads the seventh label. A new Text
    // value needs its label at the same place in the array.
    return labels[std::size_t(which)]->text();
}

const eng::Image& VevIdoKavoCore::icon(VevIdoSide side) const {
    return side == VevIdoSide::Tai ? *iconTai_ : *iconXiu_;
}
bool VevIdoKavoCore::scoreShown() const { return scoreBg_->visible(); }
std::array<std::string, VevIdoKavoCore::kHistorySlots> VevIdoKavoCore::historyRow() const { return slotKinds_; }
bool VevIdoKavoCore::pollPending() const { return pollTimer_ != 0; }
bool VevIdoKavoCore::resetPending() const { return resetTimer_ != 0; }
eng::Button& VevIdoKavoCore::box(VevIdoSide side) const { return side == VevIdoSide::Tai ? *boxTai_ : *boxXiu_; }

} // namespace game
