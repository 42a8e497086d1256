/*
 * Builds the table from a layout and two makers, then drives it from round records. `onData`
 * passes each player update to `buildDataGame`, which applies the phase first and the totals and
 * stakes after it. `ktFistBegin` is the gate: true while the table waits for a bet phase, false
 * while bets are open. A result runs through `playResult`, `reveal` and `afterReveal`, linked by
 * tween completions and one timer, so that `resetRoom` or `stopAll` can cut it at any point.
 */
#include "game/view/slotgame/zuravomini/ZurAvoCore.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/game/minigame/ControllScreenZurAvoCa.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/widget/SlotHKMoneyWin.h"
#include "game/view/widget/Widgets.h"

#include <algorithm>

namespace game {

namespace {
constexpr std::string_view kZaNotStartedText = "41", kZaTopUpText = "180";
constexpr float kZaChipLabelSize = 20, kZaBalanceSize = 24, kZaCountSize = 34, kZaWinW = 450;
constexpr std::uint32_t kZaChipLabelColour = 0x1C1418, kZaBalanceColour = 0xFFD968, kZaCountColour = 0xFFF3D6;
constexpr float kZaChipPressed = 0.95f;
constexpr int kZaGridColumns = 3;

// Centres the picture in the box at its own size, so a picture larger than the box sticks out
// evenly on both sides.
eng::Ref<eng::Image> backdrop(eng::Node& parent, std::string_view picture, const eng::Rect& box) {
    auto image = parent.addChild<eng::Image>(BaseScreen::getTexture(picture));
    image->setPosition(box.x + (box.width - image->width()) / 2, box.y + (box.height - image->height()) / 2);
    return image;
}
} // namespace

// Children are added from back to front: the mask and background span the whole table and so come
// before the faces, chips and buttons, with the bowl and the winnings last.
ZurAvoCore::ZurAvoCore(const Layout& layout, ItemMaker makeItem, BowlMaker makeBowl) : layout_(layout) {
    bgMask_ = addChild<eng::Button>();
    bgMask_->resize(layout.size.x, layout.size.y);
    if (!layout.background.empty())
        addChild<eng::Image>(getTexture(layout.background))->resize(layout.size.x, layout.size.y);
    if (!layout.gridBackdrop.empty()) backdrop(*this, layout.gridBackdrop, layout.grid);

    const float gridW = kZaGridColumns * ZurAvoItem::WIDTH + (kZaGridColumns - 1) * kGridGapX;
    // Rounds up, so six faces in three columns give (6 + 2) / 3 = 2 rows, and a seventh would open
    // a third.
    const int rows = (ZurAvoRecords::kFaces + kZaGridColumns - 1) / kZaGridColumns;
    const float gridH = float(rows) * ZurAvoItem::HEIGHT + float(rows - 1) * kGridGapY;
    for (int face = 0; face < ZurAvoRecords::kFaces; ++face) {
        auto item = Widgets::add(*this, makeItem(face));
        const int column = face % kZaGridColumns, row = face / kZaGridColumns;
        item->setPosition(
            layout.grid.x + (layout.grid.width - gridW) / 2 + float(column) * (ZurAvoItem::WIDTH + kGridGapX),
            layout.grid.y + (layout.grid.height - gridH) / 2 + float(row) * (ZurAvoItem::HEIGHT + kGridGapY));
        item->onTriggered([this, face] { tapFace(face); });
        items_[std::size_t(face)] = item;
    }

    chipChosen_ = addChild<eng::Image>(getTexture(layout.chipChosen));
    chipChosen_->resize(kChipSize, kChipSize);
    // Five chips and four gaps take 5 × 120 + 4 × 15 = 660, which leaves 50 on each side of a row
    // 760 wide.
    const float rowW = float(chips_.size()) * kChipSize + float(chips_.size() - 1) * kChipGap;
    for (std::size_t i = 0; i < chips_.size(); ++i) {
        auto chip = Widgets::add(*this, Widgets::picture(layout.chips[i]));
        chip->resize(kChipSize, kChipSize);
        chip->setPressedScale(kZaChipPressed);
        auto caption =
            Widgets::label(kZaChipLabelSize, kZaChipLabelColour, eng::Align::Center, kChipSize, kChipSize, true);
        caption->setText(PlayingLogic::reduceMoney(arrBet[i]));
        chip->setLabel(caption);
        chip->setPosition(layout.chipRow.x + (layout.chipRow.width - rowW) / 2 + float(i) * (kChipSize + kChipGap),
                          layout.chipRow.y + (layout.chipRow.height - kChipSize) / 2);
        chip->onTriggered([this, i] { chooseChip(int(i)); });
        chips_[i] = chip;
    }

    if (!layout.balanceBackdrop.empty()) backdrop(*this, layout.balanceBackdrop, layout.balance);
    lbMoneyPlayer_ =
        Widgets::add(*this, Widgets::label(kZaBalanceSize, kZaBalanceColour, eng::Align::Left,
                                           layout.balance.width - layout.balanceIndent, layout.balance.height, true));
    lbMoneyPlayer_->setPosition(layout.balance.x + layout.balanceIndent, layout.balance.y);
    if (!layout.countdownBackdrop.empty()) backdrop(*this, layout.countdownBackdrop, layout.countdown);
    lbTime_ = Widgets::add(*this, Widgets::label(kZaCountSize, kZaCountColour, eng::Align::Center,
                                                 layout.countdown.width, layout.countdown.height, true));
    lbTime_->setPosition(layout.countdown.x, layout.countdown.y);

    btnStats_ = Widgets::add(*this, Widgets::picture(layout.statsButton));
    btnStats_->setPressedScale(layout.statsPressed);
    btnStats_->resize(layout.stats.width, layout.stats.height);
    btnStats_->setPosition(layout.stats.x, layout.stats.y);
    btnStats_->onTriggered([this] { openStats(); });
    btnClose_ = Widgets::add(*this, Widgets::picture(layout.closeButton));
    if (!layout.closeHover.empty())
        btnClose_->setSkin(eng::ButtonState::Hover, eng::make<eng::Image>(getTexture(layout.closeHover)));
    btnClose_->resize(layout.close.width, layout.close.height);
    btnClose_->setPosition(layout.close.x, layout.close.y);
    btnClose_->onTriggered([this] { close(); });

    bowl_ = Widgets::add(*this, makeBowl());
    placeBowl(layout.bowlHomeTop);
    moneyWin_ = addChild<SlotHKMoneyWin>();
    moneyWin_->setPosition((layout.size.x - kZaWinW) / 2, layout.winY);
    moneyWin_->setVisible(false);
    // Comes after the chips are placed, because choosing one reads its position for the marker.
    chooseChip(0);
}

ZurAvoCore::~ZurAvoCore() = default;

// Puts the table in its waiting look, with the first chip, a count of 00 and the bowl at home. The
// data listener is registered before the info request goes out, so that even an immediate answer
// reaches `onData`.
void ZurAvoCore::_addToStage() {
    chooseChip(0);
    showBalance();
    countTime = 0;
    showCount();
    placeBowl(layout_.bowlHomeTop);
    auto& bus = EventGame::getInstall();
    listen(bus, EventGame::CHANGE_DATA_SCREEN, &ZurAvoCore::onData);
    bus.PushEvent(EventGame::ZuravoGetInfo, eng::Json::object());
    listen(bus, EventGame::CHANGE_INFO_PLAYER, &ZurAvoCore::showBalance);
    moneyWin_->setVisible(false);
}

void ZurAvoCore::_removeFromStage() {
    auto& bus = EventGame::getInstall();
    unlisten(bus, EventGame::CHANGE_DATA_SCREEN, &ZurAvoCore::onData);
    unlisten(bus, EventGame::CHANGE_INFO_PLAYER, &ZurAvoCore::showBalance);
    stopAll();
}

// The timer ids go back to 0 because `counting` reads a non-zero `tickTimer_` as a running
// countdown. Stopping the bowl also ends the result sequence, whose next steps hang on its tweens.
void ZurAvoCore::stopAll() {
    cancelTimer(tickTimer_);
    cancelTimer(winTimer_);
    tickTimer_ = winTimer_ = 0;
    sequence_ = false;
    bowl_->stop();
    for (auto& item : items_) item->stop();
}

// An index outside the chips changes nothing. Otherwise the index, the stake and the marker change
// together, so the marked chip is the one `tapFace` bets with.
void ZurAvoCore::chooseChip(int index) {
    if (index < 0 || index >= int(chips_.size())) return;
    chosen_ = index;
    moneyBet = arrBet[std::size_t(index)];
    chipChosen_->setPosition(chips_[std::size_t(index)]->position());
}

void ZurAvoCore::showBalance() { lbMoneyPlayer_->setText(PlayingLogic::format(mainData.player().money)); }

void ZurAvoCore::onData(const eng::Event& event) {
    eng::JsonView message = event.view();
    if (message["type"].str() != ControllScreenZurAvoCa::UPDATE_FOR_PLAYER) return;
    buildDataGame(ZurAvoRound::read(message["data"]));
}

// The phase goes first because a new bet phase clears `dataAllMoney`; applied later, it would wipe
// the totals this same record brought. Faces without a value in the record keep what they show.
void ZurAvoCore::buildDataGame(const ZurAvoRound& round) {
    applyPhase(round);
    applyMore(round);
    for (std::size_t k = 0; k < items_.size(); ++k) {
        if (!round.moneyOn[k]) continue;
        const std::int64_t total = *round.moneyOn[k];
        auto& known = dataAllMoney[k];
        // A total that grows bursts; one that stays or falls shows without it.
        if (known ? total > *known : total != 0) items_[k]->showXoay();
        // Keeps the highest total seen this round, not the latest: after 5000, a fall to 3000 and
        // a rise to 4000 show without a burst, and 6000 bursts again.
        if (!known || total > *known) known = total;
        items_[k]->setAllMoney(total);
    }
    for (std::size_t k = 0; k < items_.size(); ++k)
        if (round.myBet[k]) items_[k]->setPlayerMoney(*round.myBet[k]);
    // Only an empty label is filled here, with the session before the record's: 1200 gives
    // "#1199". Later labels come from the result phase.
    if (round.session && strPhien.empty()) strPhien = "#" + std::to_string(*round.session - 1);
    if (round.history) history = *round.history;
}

// Each phase acts once per round, however many records repeat it: the first bet record clears
// `ktFistBegin` and starts the countdown, and the first result record after it sets the flag
// again.
void ZurAvoCore::applyPhase(const ZurAvoRound& round) {
    if (round.phase == ZurAvoRound::PHASE_BET) {
        myEndMatchWinningMoney = 0;
        if (!ktFistBegin) return;
        resetRoom();
        ktFistBegin = false;
        // The cap is applied while the value is still 64 bits wide, so that the cast to int cannot
        // overflow.
        startCountdown(int(std::min<std::int64_t>(round.remainingBetDuration, 99'999)));
    } else if (round.phase == ZurAvoRound::PHASE_RESULT) {
        // The result of a round whose bets the table did not follow shows nothing.
        if (ktFistBegin) return;
        if (round.session) strPhien = "#" + std::to_string(*round.session);
        ktFistBegin = true;
        myEndMatchWinningMoney = round.myEndMatchWinningMoney;
        // A record without dice still ends the round for betting, but no shake or reveal plays.
        if (!round.shakingResult) return;
        shakingResult = *round.shakingResult;
        playResult();
    }
}

// Everything left from the last round is stopped before the bowl is levelled, closed and sent
// home, since a running shake would tilt it again. With `dataAllMoney` empty, the first non-zero
// total of the new round bursts.
void ZurAvoCore::resetRoom() {
    cancelTimer(tickTimer_);
    cancelTimer(winTimer_);
    tickTimer_ = winTimer_ = 0;
    countTime = 0;
    showCount();
    sequence_ = false;
    bowl_->stop();
    bowl_->setTiltDegrees(0);
    bowl_->reset();
    bowl_->tween(*bowl_, kBowlMoveSeconds).y(layout_.bowlHomeTop + ZurAvoBowl::kPivotY);
    dataAllMoney = {};
    for (auto& item : items_) item->hideWin();
}

// The starting value shows at once and the first step down comes a second later. A negative
// duration counts as 0, and the old timer is cancelled so that two never count together.
void ZurAvoCore::startCountdown(int seconds) {
    cancelTimer(tickTimer_);
    countTime = std::max(0, seconds);
    showCount();
    tickTimer_ = every(kTickMs, [this] { tick(); });
}

// The timer ends one tick after zero is reached: from 2 it shows 01, then 00, and on the third
// tick it stops.
void ZurAvoCore::tick() {
    if (countTime - 1 < 0) {
        countTime = 0;
        cancelTimer(tickTimer_);
        tickTimer_ = 0;
    } else {
        --countTime;
    }
    showCount();
}

void ZurAvoCore::showCount() { lbTime_->setText((countTime < 10 ? "0" : "") + std::to_string(countTime)); }

// The bowl's y is its pivot, 60 below its top edge: a home top of -105 gives y = -45.
void ZurAvoCore::placeBowl(float top) { bowl_->setPosition(layout_.size.x / 2, top + ZurAvoBowl::kPivotY); }
float ZurAvoCore::bowlTop() const { return bowl_->y() - ZurAvoBowl::kPivotY; }

// Lowers the bowl, shakes it and then reveals the dice, each stage started by the completion of
// the one before. The tilt is levelled first, as a stopped shake may have left it slanted.
void ZurAvoCore::playResult() {
    // The bowl's own tweens carry the whole sequence, so that stopping the bowl stops it.
    cancelTimer(winTimer_);
    winTimer_ = 0;
    sequence_ = true;
    bowl_->stop();
    bowl_->setTiltDegrees(0);
    bowl_->tween(*bowl_, kBowlMoveSeconds).y(kBowlDownTop + ZurAvoBowl::kPivotY).onComplete([this] {
        // Five times out to -40° and back to -20°, then level: eleven steps of 0.2 s.
        const int steps = 2 * kShakes + 1;
        bowl_
            ->tweenValue(0, steps * kShakeStep, steps * kShakeStep,
                         [this](double t) {
                             // The value runs evenly from 0 to 2.2 and so equals the seconds
                             // passed. At the very end 2.2 / 0.2 gives 11, which is held to the
                             // last step, 10.
                             const int step = std::min(int(t / kShakeStep), steps - 1);
                             const float f = float(std::clamp(t / kShakeStep - step, 0.0, 1.0));
                             const float from = step == 0 ? 0 : step % 2 == 1 ? kShakeFar : kShakeNear;
                             const float to = step == steps - 1 ? 0 : step % 2 == 0 ? kShakeFar : kShakeNear;
                             // At t = 0.3 the step is 1 and f is 0.5, so the tilt is halfway from
                             // -40 to -20, at -30.
                             bowl_->setTiltDegrees(from + (to - from) * f);
                         })
            .ease("linear")
            .onComplete([this] {
                bowl_->setTiltDegrees(0);
                reveal();
            });
    });
}

// Needs three faces of 1 to 6, as each indexes `items_` less one. A face on two dice is told
// twice, which only restarts its blink.
void ZurAvoCore::reveal() {
    bowl_->showResult(shakingResult);
    for (int face : shakingResult) items_[std::size_t(face - 1)]->showWin();
    winTimer_ = after(kWinAfterMs, [this] {
        winTimer_ = 0;
        afterReveal();
    });
}

// Shows winnings only when there are some. The bowl stops 25 below home, and `resetRoom` takes it
// the rest of the way in the next round, when it also ends the blinks.
void ZurAvoCore::afterReveal() {
    if (myEndMatchWinningMoney > 0) moneyWin_->setMoneyWin(myEndMatchWinningMoney);
    bowl_->tween(*bowl_, kRiseSeconds).y(layout_.bowlHomeTop + kBowlRestBelowHome + ZurAvoBowl::kPivotY);
    sequence_ = false;
}

// Refuses the tap outside an open bet phase, then on an empty balance. A stake is only sent, never
// added to the face or taken from the balance here; both change when the server's data arrives.
void ZurAvoCore::tapFace(int index) {
    auto& dialogs = ControllDialog::getInstall();
    auto& language = ControllLanguage::getInstall();
    if (ktFistBegin) return dialogs.addMessErr(language.getMarkup(kZaNotStartedText));
    const std::int64_t money = mainData.player().money;
    if (money <= 0) return dialogs.addDialogNapTien(language.getData(kZaTopUpText));
    // The stake is capped at the balance: a 1000 chip with 700 left bets 700.
    EventGame::getInstall().PushEvent(
        EventGame::ZuravoAddBet,
        {{"selection", ZurAvoRecords::SELECTIONS[std::size_t(index)]}, {"moneyValue", std::min(moneyBet, money)}});
}

// The popup gets the history and label held at this moment.
void ZurAvoCore::openStats() { ControllScreenDialog::getInstall().addChartZurAvo(history, strPhien); }
void ZurAvoCore::close() { dispatch(CLOSE); }

const std::string& ZurAvoCore::balanceText() const { return lbMoneyPlayer_->text(); }
const std::string& ZurAvoCore::countdownText() const { return lbTime_->text(); }

} // namespace game
