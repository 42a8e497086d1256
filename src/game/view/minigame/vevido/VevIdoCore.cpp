/*
 * Runs the betting panel from server messages and the player's presses. Match records pass through
 * buildVevIdoChangeGameSession, which picks the phase's display and refreshes the counts, totals,
 * stakes and history. A bet goes from chooseSide through the keypad's events, handled by onKey, to
 * complete, which sends it; the side is held in `ktDatTai` and the amount in `moneyBet` meanwhile.
 * resetRoom brings the panel back to its idle state when it enters the stage, when a round starts
 * and some time after a result. Server events and timers live only while the panel is on the
 * stage.
 */
#include "game/view/minigame/vevido/VevIdoCore.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/MiniGameRequests.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/minigame/vevido/VevIdoBanPhimAo.h"
#include "game/view/minigame/vevido/VevIdoBat.h"
#include "game/view/minigame/vevido/VevIdoChat.h"
#include "game/view/minigame/vevido/VevIdoCountDownTime.h"
#include "game/view/minigame/vevido/VevIdoInputMoney.h"
#include "game/view/minigame/vevido/VevIdoMask.h"
#include "game/view/widget/SlotHKMoneyWin.h"
#include "game/view/widget/Widgets.h"

#include <algorithm>

namespace game {

namespace {
// Design pixels of the panel; the XỈU column mirrors the TÀI one.
constexpr float kOldSideX = 22, kOldSideW = 150;
constexpr float kOldPlayersY = 62, kOldPlayersH = 26, kOldTotalY = 98, kOldTotalH = 34;
constexpr float kOldBetY = 142, kOldBetW = 145, kOldBetH = 35, kOldStakeY = 182, kOldStakeH = 28;
constexpr float kOldEntryDrop = 5;
// The bowl's y must equal VevIdoBat::kRestY, 190, because each shake tweens the bowl to that
// height. If only this value changed, the bowl would slide away from its place at the first shake.
constexpr eng::Point kOldBowl{260, 190}, kOldCountDown{200, 205};
constexpr float kOldLineY = 262, kOldLineH = 35, kOldBalanceX = 56, kOldBalanceW = 200;
constexpr float kOldStatusX = 262, kOldStatusW = 230;
constexpr float kOldHistoryX = 60, kOldHistoryY = 318, kOldSlot = 24, kOldSlotGap = 2.5f;
constexpr eng::Point kOldHistoryBtn{494, 120}, kOldChatBtn{494, 178}, kOldClose{458, -8};
constexpr eng::Point kOldKeypad{10, VevIdoCore::KEYPAD_Y}, kOldChat{505, 105};
constexpr const char* kOldSessionPrefix = "Phiên #";
constexpr float kOldSideButton = 50, kOldCloseSize = 64;
constexpr float kOldWinY = 200, kOldWinW = 450;
constexpr eng::Point kOldEffTai{0, 28}, kOldEffXiu{325, 28};
constexpr float kOldEffFps = 20;
constexpr std::string_view kOldBetText = "17", kOldRefundText = "18", kOldTaiText = "19", kOldXiuText = "20",
                           kOldTopUpText = "180";
// Both pushes carry a match record and are handled alike.
constexpr std::array<std::string_view, 2> kOldMatchPushes = {"VevidoUpdateMatchStatusForPlayer",
                                                             "VevidoUpdateMatchInfoForAll"};
constexpr std::string_view kOldStartPush = "VevidoNotifyStartGame", kOldPlayerPush = "player_data_change";

std::string money(std::int64_t value) { return PlayingLogic::format(value); }

// Makes a stopped, hidden clip from the textures under `prefix`. With no asset store it has no
// frames, but the clip still exists, so the code that plays and stops it needs no null check.
eng::Ref<eng::MovieClip> makeWinEffect(std::string_view prefix) {
    const eng::AssetManager* store = MainData::getInstall().assets;
    auto clip = eng::make<eng::MovieClip>(store ? store->getTextures(prefix) : std::vector<eng::Ref<eng::Texture>>{},
                                          kOldEffFps);
    clip->stop();
    clip->setVisible(false);
    return clip;
}
} // namespace

VevIdoCore::VevIdoCore() {
    addChild<eng::Image>(getTexture("VevIdoBgGame"));
    mvWinTai = Widgets::add(*this, makeWinEffect("VevIdoWinEffTai"));
    mvWinXiu = Widgets::add(*this, makeWinEffect("VevIdoWinEffXiu"));
    mvWinTai->setPosition(kOldEffTai);
    mvWinXiu->setPosition(kOldEffXiu);

    for (bool tai : {true, false}) {
        // The XỈU column keeps the same 22 pixel margin, measured from the right edge instead.
        const float x = tai ? kOldSideX : WIDTH - kOldSideX - kOldSideW;
        (tai ? lbTotalPlayerTai : lbTotalPlayerXiu) = addLabel(x, kOldPlayersY, kOldSideW, kOldPlayersH, 0xFFF3D6, 18);
        (tai ? lbTotalMoneyTai : lbTotalMoneyXiu) = addLabel(x, kOldTotalY, kOldSideW, kOldTotalH, 0xFFD968, 22);
        (tai ? lbMoneyPlayerTai : lbMoneyPlayerXiu) = addLabel(x, kOldStakeY, kOldSideW, kOldStakeH, 0x9FF0B8, 18);
    }
    lbTotalMoneyPlayer = addLabel(kOldBalanceX, kOldLineY, kOldBalanceW, kOldLineH, 0xFFD968, 20);
    lbTotalMoneyPlayer->field().setAlign(eng::Align::Left);
    lbThongBao = addLabel(kOldStatusX, kOldLineY, kOldStatusW, kOldLineH, 0xFFFFFF, 20);
    lbThongBao->field().setAlign(eng::Align::Right);
    // Status texts come from the language data and vary in length, so a long one is shrunk to stay
    // in its 230 pixels.
    lbThongBao->field().setShrinkToFit(true, 12);

    groupHistory = addChild<eng::Node>();
    groupHistory->setPosition(kOldHistoryX, kOldHistoryY);
    for (int i = 0; i < kHistorySlots; ++i) {
        auto slot = groupHistory->addChild<eng::Image>();
        slot->resize(kOldSlot, kOldSlot);
        slot->setPosition(float(i) * (kOldSlot + kOldSlotGap), 0);
        slot->setVisible(false);
        slots_[std::size_t(i)] = slot;
    }

    batVevIdo = addChild<VevIdoBat>();
    batVevIdo->setPosition(kOldBowl);
    vevidoCountDown = addChild<VevIdoCountDownTime>();
    vevidoCountDown->setPosition(kOldCountDown);

    // Above the labels, below the controls: the whole panel takes touches.
    bgMask = addChild<VevIdoMask>();

    for (bool tai : {true, false}) {
        auto button = addChild<eng::Button>(eng::make<eng::Image>(getTexture("VevIdoBtnDat")));
        button->resize(kOldBetW, kOldBetH);
        button->setPressedScale(0.96f);
        button->setLabel(ThemeGame::promptFactoryLoginCenterBold(kOldBetW, kOldBetH));
        button->setText("0");
        const float x = tai ? kOldSideX : WIDTH - kOldSideX - kOldBetW;
        // The TÀI button is centred in its 150 pixel column, at 22 + (150 - 145) / 2 = 24.5; the
        // XỈU button's right edge lies on that of its column.
        button->setPosition(x + (tai ? (kOldSideW - kOldBetW) / 2 : 0), kOldBetY);
        button->onTriggered([this, tai] { chooseSide(tai); });
        (tai ? btnDatTai : btnDatXiu) = button;
    }
    inputMoney = addChild<VevIdoInputMoney>();
    // The entry only displays the amount, which is typed on the keypad, so it takes no touches
    // itself.
    inputMoney->setTouchable(false);
    inputMoney->setVisible(false);

    btnHistory_ = Widgets::add(*this, Widgets::picture("VevIdoBtnHistory"));
    btnHistory_->resize(kOldSideButton, kOldSideButton);
    btnHistory_->setPressedScale(0.96f);
    btnHistory_->setPosition(kOldHistoryBtn);
    // Capturing `this` makes the press read the history and session number of that moment, not
    // those of the panel's construction.
    btnHistory_->onTriggered(
        [this] { ControllScreenDialog::getInstall().addChartVevIdo(history, kOldSessionPrefix + strPhien); });
    btnChat_ = Widgets::add(*this, Widgets::picture("VevIdoBtnChat"));
    btnChat_->resize(kOldSideButton, kOldSideButton);
    btnChat_->setPressedScale(0.96f);
    btnChat_->setPosition(kOldChatBtn);
    btnChat_->onTriggered([this] { openChat(); });
    btnClose_ = Widgets::add(*this, Widgets::picture("DialogBtnClose"));
    btnClose_->resize(kOldCloseSize, kOldCloseSize);
    btnClose_->setPosition(kOldClose);
    btnClose_->onTriggered([this] { dispatch(CLOSE); });

    lbMoneyWin = addChild<SlotHKMoneyWin>();
    lbMoneyWin->setPosition((WIDTH - kOldWinW) / 2, kOldWinY);
    // This is added above the buttons and spans 450 pixels, so it must not take the touches meant
    // for them.
    lbMoneyWin->setTouchable(false);

    // Nothing hides the keypad here: resetRoom does it through endEntry when the panel comes on
    // the stage.
    banphim = addChild<VevIdoBanPhimAo>();
    banphim->setPosition(kOldKeypad);
    listen(*banphim, VevIdoBanPhimAo::DATA, &VevIdoCore::onKey);
    listen(*banphim, VevIdoBanPhimAo::CANCLE, &VevIdoCore::endEntry);
    listen(*banphim, VevIdoBanPhimAo::COMPLETE, &VevIdoCore::complete);

    // Made once with the panel, shown only while it is added.
    chat = eng::make<VevIdoChat>();
    chat->setPosition(kOldChat);
    // The panel's own reference keeps the chat alive after removeChild, so the same object can be
    // added again.
    listen(*chat, CLOSE, [this](const eng::Event&) { removeChild(chat.get()); });

    for (auto* label : {lbTotalPlayerTai.get(), lbTotalPlayerXiu.get(), lbTotalMoneyTai.get(), lbTotalMoneyXiu.get(),
                        lbMoneyPlayerTai.get(), lbMoneyPlayerXiu.get()})
        label->setText("0");
}

VevIdoCore::~VevIdoCore() = default;

eng::Ref<eng::Label> VevIdoCore::addLabel(float x, float y, float w, float h, std::uint32_t color, float size) {
    auto label = Widgets::add(*this, Widgets::label(size, color, eng::Align::Center, w, h, true));
    label->setPosition(x, y);
    return label;
}

// The reset comes first, so that a state left from an earlier visit is gone before any message is
// handled. The panel listens before it sends the request, so nothing the request brings can be
// missed.
void VevIdoCore::_addToStage() {
    lbMoneyWin->setVisible(false);
    resetRoom();
    addEventServer();
    showBalance();
    ClientToServer::getInstall().senData(SendVevIdoGetInfo::begin());
}

// Timers still pending would otherwise go on polling and resetting a panel that is off the stage.
void VevIdoCore::_removeFromStage() {
    removeEventServer();
    cancelTimer(pollTimer_);
    pollTimer_ = 0;
    for (eng::TimerId id : resetTimers_) cancelTimer(id);
    resetTimers_.clear();
}

void VevIdoCore::showBalance() { lbTotalMoneyPlayer->setText(money(mainData.player().money)); }

void VevIdoCore::_getData(const eng::Event& event) {
    eng::JsonView message = event.view();
    // A message without "method" answers a call; a success needs nothing here and a failure is
    // only logged.
    if (!message.has("method")) {
        if (!message["success"].boolean()) Console::log("vevido : " + message["error"]["message"].str());
        return;
    }
    const std::string method = message["method"].str();
    if (std::find(kOldMatchPushes.begin(), kOldMatchPushes.end(), method) != kOldMatchPushes.end()) {
        buildVevIdoChangeGameSession(message["data"].raw());
    } else if (method == kOldStartPush) {
        // The reset must come before the shake: it kills the bowl's tweens, so in the other order
        // the shake would end as soon as it began.
        resetRoom();
        batVevIdo->startXoc();
    } else if (method == kOldPlayerPush) {
        // The push only says that something changed; the amount is read from the shared player
        // data.
        showBalance();
    }
}

// Restarts the wait with each match record, so the request goes out only after kPollMs without
// one. The timer fires once and is armed again by the next record, not by the poll itself.
void VevIdoCore::armPoll() {
    cancelTimer(pollTimer_);
    pollTimer_ = after(kPollMs, [this] {
        // The timer has fired, so its id is dropped before anything could try to cancel it.
        pollTimer_ = 0;
        ClientToServer::getInstall().senData(SendVevIdoGetInfo::begin());
    });
}

// The player's id is passed to the reader along with the data, for the fields that concern this
// player. Counts and totals are written each time, while the optional fields replace what is shown
// or kept only when the record has them. A record without history thus leaves the icons as they
// are.
void VevIdoCore::buildVevIdoChangeGameSession(const eng::Json& data) {
    armPoll();
    const VevIdoMatch match = VevIdoMatch::read(data, mainData.player().player_id);
    applyPhase(match);
    lbTotalPlayerTai->setText(money(match.playersTai));
    lbTotalPlayerXiu->setText(money(match.playersXiu));
    lbTotalMoneyTai->setText(money(match.moneyTai));
    lbTotalMoneyXiu->setText(money(match.moneyXiu));
    if (match.myBetTai) lbMoneyPlayerTai->setText(money(*match.myBetTai));
    if (match.myBetXiu) lbMoneyPlayerXiu->setText(money(*match.myBetXiu));
    if (match.history) {
        history = *match.history;
        drawHistory();
    }
    // Only stored here, for openChat to hand over; a chat that is already open follows the pushes
    // by itself.
    if (match.chat) ChatHistory = *match.chat;
    if (match.matchNumber) strPhien = *match.matchNumber;
}

void VevIdoCore::applyPhase(const VevIdoMatch& match) {
    auto& language = ControllLanguage::getInstall();
    if (match.phase == VevIdoMatch::PHASE_BET) {
        lbThongBao->setText(language.getData(kOldBetText));
        // Several records may arrive during one betting phase. `ktShowDat` lets only the first
        // start the countdown, and resetRoom clears it for the next round; the later ones just set
        // the status text.
        if (ktShowDat) return;
        ktShowDat = true;
        vevidoCountDown->setTime(double(match.remainingBetDuration));
    } else if (match.phase == VevIdoMatch::PHASE_REFUND) {
        lbThongBao->setText(language.getData(kOldRefundText));
    } else if (match.phase == VevIdoMatch::PHASE_RESULT && match.shakingResult) {
        // A result without three readable faces is no result to show.
        showResult(*match.shakingResult, match.myEndMatchWinningMoney);
    }
}

// Shows the dice, the winning side and the player's winnings. The side follows from the sum of the
// three faces, which also goes into the status text: faces 6, 5 and 3 give 14.
void VevIdoCore::showResult(const std::array<int, 3>& dice, std::int64_t winnings) {
    const int sum = dice[0] + dice[1] + dice[2];
    const bool tai = VevIdoRecords::sideOfSum(sum) == VevIdoSide::Tai;
    lbThongBao->setText(ControllLanguage::fill(ControllLanguage::getInstall().getData(tai ? kOldTaiText : kOldXiuText),
                                               {std::to_string(sum)}));
    eng::MovieClip& effect = tai ? *mvWinTai : *mvWinXiu;
    effect.setVisible(true);
    // Rewound first, so that a clip that has played before starts from its first frame.
    effect.setCurrentFrame(0);
    effect.play();
    // An entry still open is closed without sending a bet.
    endEntry();
    batVevIdo->showResult(dice);
    if (winnings > 0) lbMoneyWin->setMoneyWin(winnings);
    // Each result arms its own reset; the first to fall due cancels the others.
    resetTimers_.push_back(after(kResetMs, [this] { resetRoom(); }));
}

void VevIdoCore::resetRoom() {
    // A reset left from the last result would otherwise fall due inside the new round, stopping
    // its shake and closing an entry the player had just opened.
    for (eng::TimerId id : resetTimers_) cancelTimer(id);
    resetTimers_.clear();
    for (auto* effect : {mvWinTai.get(), mvWinXiu.get()}) {
        effect->stop();
        effect->setVisible(false);
    }
    endEntry();
    ktDatTai = false;
    batVevIdo->reset();
    // Lets the next betting record start the countdown again.
    ktShowDat = false;
    moneyBet.clear();
    lbThongBao->setText("");
    inputMoney->setMoney(0);
}

// Draws the newest records in order, oldest on the left, then a waiting icon for the coming round.
// If kHistoryShown were 3, five records would give `from` = 2: records 2 to 4 fill slots 0 to 2
// and the waiting icon takes slot 3. With no records it stands in slot 0.
void VevIdoCore::drawHistory() {
    const auto records = VevIdoRecords::historyList(history);
    const std::size_t from = records.size() > std::size_t(kHistoryShown) ? records.size() - kHistoryShown : 0;
    std::size_t slot = 0;
    for (std::size_t i = from; i < records.size(); ++i, ++slot) {
        const bool xiu = records[i].side == VevIdoSide::Xiu;
        slots_[slot]->setTexture(getTexture(xiu ? "VevIdoIconXiu" : "VevIdoIconTai"), false);
        slots_[slot]->setVisible(true);
        slotKinds_[slot] = xiu ? "xiu" : "tai";
    }
    // `slot` is now one past the last record and is not checked against the array, so
    // kHistoryShown must stay below the number of slots.
    slots_[slot]->setTexture(getTexture("VevIdoIconVongCho"), false);
    slots_[slot]->setVisible(true);
    slotKinds_[slot] = "wait";
    // Slots after the waiting icon may still show icons of a longer history, so they are hidden
    // and their kinds cleared.
    for (++slot; slot < slots_.size(); ++slot) {
        slots_[slot]->setVisible(false);
        slotKinds_[slot].clear();
    }
}

// Opens the entry for one side. A player with no money gets the top-up dialog instead, and the
// state of the panel is left untouched.
void VevIdoCore::chooseSide(bool tai) {
    if (mainData.player().money <= 0) {
        ControllDialog::getInstall().addDialogNapTien(ControllLanguage::getInstall().getData(kOldTopUpText));
        return;
    }
    ktDatTai = tai;
    // The keypad stays on the page it was left on, so the chip page is asked for each time.
    banphim->showButtonMoney();
    banphim->setVisible(true);
    eng::Button& chosen = tai ? *btnDatTai : *btnDatXiu;
    // The entry lies over this button, so its own text is blanked. The other button gets its "0"
    // back, as it may have been blanked by an earlier choice.
    chosen.setText("");
    (tai ? btnDatXiu : btnDatTai)->setText("0");
    // Centred on the chosen button, whatever the two widths are, and 5 pixels below its top: y =
    // 142 + 5 = 147.
    inputMoney->setPosition(chosen.x() + (chosen.boxWidth() - VevIdoInputMoney::WIDTH) / 2, chosen.y() + kOldEntryDrop);
    inputMoney->setMoney(0);
    inputMoney->setVisible(true);
    // Choosing a side, even the same one again, begins a new amount; what was typed before is
    // dropped.
    moneyBet.startAtZero();
}

// The current balance goes in with each key, so a change during the entry counts from the next
// press. The entry shows the value `moneyBet` holds afterwards, not the key itself.
void VevIdoCore::onKey(const eng::Event& event) {
    moneyBet.press(event.view(), mainData.player().money);
    inputMoney->setMoney(moneyBet.value());
}

// Closes only what is seen. `ktDatTai` and `moneyBet` keep their values, which is why complete can
// call this first and still send the bet.
void VevIdoCore::endEntry() {
    banphim->setVisible(false);
    inputMoney->setVisible(false);
    btnDatTai->setText("0");
    btnDatXiu->setText("0");
}

// Sends the chosen side and amount. The stake labels are not touched here; they change when a
// match record brings the player's bet.
void VevIdoCore::complete() {
    endEntry();
    const auto side = VevIdoRecords::keyOf(ktDatTai ? VevIdoSide::Tai : VevIdoSide::Xiu);
    ClientToServer::getInstall().senData(SendVevIdoAddBet::begin(side, moneyBet.value()));
}

// A closed chat has forgotten its lines, so it is added to the panel first and then filled from
// the history kept here.
void VevIdoCore::openChat() {
    addChild(eng::Ref<eng::Node>(chat));
    chat->setHistory(ChatHistory);
}

// Reads the widgets themselves, so the result is the text on show. The return after the switch
// covers a value outside the enumerators.
std::string VevIdoCore::text(Text which) const {
    switch (which) {
    case Balance:
        return lbTotalMoneyPlayer->text();
    case Status:
        return lbThongBao->text();
    case PlayersTai:
        return lbTotalPlayerTai->text();
    case PlayersXiu:
        return lbTotalPlayerXiu->text();
    case MoneyTai:
        return lbTotalMoneyTai->text();
    case MoneyXiu:
        return lbTotalMoneyXiu->text();
    case StakeTai:
        return lbMoneyPlayerTai->text();
    case StakeXiu:
        return lbMoneyPlayerXiu->text();
    case BetTai:
        return btnDatTai->text();
    case BetXiu:
        return btnDatXiu->text();
    }
    return {};
}

// Any side other than Tai gives the XỈU clip.
const eng::MovieClip& VevIdoCore::winEffect(VevIdoSide side) const {
    return side == VevIdoSide::Tai ? *mvWinTai : *mvWinXiu;
}

eng::Button& VevIdoCore::betButton(VevIdoSide side) const { return side == VevIdoSide::Tai ? *btnDatTai : *btnDatXiu; }

} // namespace game
