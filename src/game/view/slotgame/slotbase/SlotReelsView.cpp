/*
 * Turns the server's result into a spin of five reels and reports its outcome as events. A
 * readable result starts the reels, a timer gives them their final rows, and the matrix's end
 * event leads to showResult, which sends the amount and the lines and schedules RESET_GAME. In a
 * two-phase game showResult also waits for the winnings. spinning_ and settling_ tell a real stop
 * from a forced one.
 */
#include "game/view/slotgame/slotbase/SlotReelsView.h"

#include "engine/core/Context.h"
#include "engine/display/Mask.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/view/slotgame/slotbase/SlotReelSpin.h"
#include "game/view/slotgame/slotbase/SlotWheelRotationRealisticBase.h"

namespace game {

namespace {
// Random symbols put after the result's own on each strip: 3 + 7 gives ten.
constexpr int kFillers = 7;
} // namespace

SlotReelsView::SlotReelsView(const SlotReelsLayout& layout) : layout_(layout) {
    std::vector<eng::Ref<eng::Texture>> icons;
    // Picture names count from 1 but symbol values from 0, so value 0 shows the picture ending in
    // 1.
    for (int s = 1; s <= SlotRules::SYMBOLS; ++s)
        icons.push_back(getTexture(std::string(layout_.symbolPrefix) + std::to_string(s)));
    for (int w = 0; w < SlotRules::REELS; ++w) {
        auto wheel = eng::make<SlotWheelBase>(TOTAL_ROW, icons, layout_.gap);
        wheel->setRotationHandler(eng::make<SlotWheelRotationRealisticBase>(*wheel));
        wheel->setPosition(layout_.reelX[std::size_t(w)], layout_.reelY);
        wheels_.push_back(wheel);
    }
    wheelmatrix = eng::make<SlotWheelMatrixBase>(wheels_);
    addChild(eng::Ref<eng::Node>(wheelmatrix));
    listen(*wheelmatrix, SlotWheelMatrixBase::EVENT_END_ROTATION, &SlotReelsView::onEndRotation);
    setMask(eng::Mask::rectangle({0, 0, layout_.windowWidth, layout_.windowHeight}));
}

// Neither index is checked; both must lie inside the 5 x 3 window.
SlotItemBase& SlotReelsView::cell(int reel, int row) const {
    return wheels_[std::size_t(reel)]->img_icons()[std::size_t(row)].image();
}

void SlotReelsView::_addToStage() {
    listen(EventGame::getInstall(), EventGame::CHANGE_DATA_SCREEN, &SlotReelsView::onData);
}

void SlotReelsView::_removeFromStage() {
    unlisten(EventGame::getInstall(), EventGame::CHANGE_DATA_SCREEN, &SlotReelsView::onData);
    cancelTimer(answerTimer_);
    cancelTimer(resetTimer_);
    // While this is set, onEndRotation ignores a stop that settle causes, so leaving the stage
    // shows no winnings.
    settling_ = true;
    SlotReelSpin::settle(wheels_);
    settling_ = false;
    spinning_ = false;
}

void SlotReelsView::onData(const eng::Event& event) {
    eng::JsonView e = event.view();
    if (e["type"].str() != layout_.resultType) return;
    if (Console::debugging()) Console::debug("vuvadar : " + e["data"].raw().dump());
    if (layout_.twoPhase) return onPhase(e["data"]);
    onSymbols(e["data"]);
}

void SlotReelsView::onPhase(eng::JsonView data) {
    const std::string phase = data["Phase"].str();
    if (phase == "PHASE_1_SPIN") {
        // Clears the marks of the previous spin, or its stopped reels would let new winnings show
        // too early.
        ktWheelsEnd_ = ktRequestEnd_ = false;
        return onSymbols(data);
    }
    // Winnings without the symbols of their spin cannot be shown.
    if (phase != "PHASE_4_RESULT" || !result_) return;
    result_->readWinnings(data);
    ktRequestEnd_ = true;
    if (ktWheelsEnd_) showResult();
}

void SlotReelsView::onSymbols(eng::JsonView data) {
    auto result = SlotSpinResult::read(data);
    if (!result) {
        // Nothing can be shown that the server did not mean: the spin ends here.
        Console::log("slot result unreadable");
        // Sent directly, without the pause that checkAuto gives.
        dispatch(RESET_GAME);
        return;
    }
    result_ = *result;
    // While the game is inactive no reel turns and no winnings are shown; the result is only
    // stored and the panel is freed after 3.5 s.
    if (!mainData.ktActive) {
        checkAuto(RESET_WHILE_AWAY);
        return;
    }
    begin(*result_);
}

void SlotReelsView::begin(const SlotSpinResult& result) {
    // A leftover answer would stop the new spin on old rows, and a leftover reset would free the
    // panel in the middle of it.
    cancelTimer(answerTimer_);
    cancelTimer(resetTimer_);
    std::vector<std::vector<int>> strips, rows;
    for (const auto& reel : result.grid) {
        std::vector<int> strip(reel.begin(), reel.end());
        for (int f = 0; f < kFillers; ++f) strip.push_back(int(PlayingLogic::randomNumber(0, SlotRules::SYMBOLS - 1)));
        strips.push_back(strip);
        rows.emplace_back(reel.begin(), reel.end());
    }
    settling_ = true;
    // SlotReelSpin::begin settles again outside the flag, so the reels must already be still by
    // then.
    SlotReelSpin::settle(wheels_); // a result that overtakes a turning spin stops it first
    settling_ = false;
    SlotReelSpin::begin(wheels_, strips, layout_.step);
    spinning_ = true;
    // The rows are copied into the callback because they are local to this call. The reels turn on
    // until it fires after 1 s.
    answerTimer_ = after(ANSWER_AFTER, [this, rows] { SlotReelSpin::answer(wheels_, rows); });
}

void SlotReelsView::onEndRotation() {
    if (settling_ || !spinning_ || !result_) return;
    spinning_ = false;
    if (layout_.twoPhase) {
        ktWheelsEnd_ = true;
        // The winnings are still due; onPhase calls showResult when they arrive.
        if (!ktRequestEnd_) return;
    }
    showResult();
}

void SlotReelsView::showResult() {
    // Sent for a loss too, so the panel shows its amount.
    dispatch(SHOW_MONEY_WIN, {{"money", result_->sumWonMoney}});
    if (result_->sumWonMoney <= 0) return checkAuto(RESET_AFTER_LOSS);
    for (const auto& [line, money] : result_->wonLines) showKetQua(line);
    checkAuto(RESET_AFTER_WIN);
}

void SlotReelsView::showKetQua(int line) {
    dispatch(SHOW_LINE, {{"idx", line}});
    // The counts serve only the debug line; the effect below goes by the reels that winningReels
    // finds in the result's grid.
    eng::Json counts = eng::Json::object();
    for (int w = 0; w < SlotRules::REELS; ++w) {
        auto& count = counts[std::to_string(cell(w, getIdxLine(line)[std::size_t(w)]).value())];
        count = count.is_number() ? count.get<int>() + 1 : 1;
    }
    if (Console::debugging()) Console::debug("objCount[icon.value] : " + counts.dump());
    for (int w : SlotRules::winningReels(result_->grid, line)) cell(w, getIdxLine(line)[std::size_t(w)]).showWin();
}

void SlotReelsView::checkAuto(eng::Millis delay) {
    auto& clock = eng::Context::current().clock();
    const eng::Millis due = clock.now() + delay;
    // Of several pending ends of one spin the first to fall is given, and the later ones go with it.
    if (clock.isPending(resetTimer_) && resetDue_ <= due) return;
    cancelTimer(resetTimer_);
    resetDue_ = due;
    resetTimer_ = after(delay, [this] { dispatch(RESET_GAME); });
}

} // namespace game
