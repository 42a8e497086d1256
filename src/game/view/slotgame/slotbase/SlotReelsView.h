#pragma once

#include "engine/core/Clock.h"
#include "game/controller/game/minigame/SlotSpinResult.h"
#include "game/view/BaseScreen.h"
#include "game/view/slotgame/slotbase/SlotWheelMatrixBase.h"

#include <array>
#include <optional>
#include <string_view>

namespace game {

/// Where a game puts its five reels and what they show.
struct SlotReelsLayout {
    std::array<float, 5> reelX;
    float reelY = 0;
    float windowWidth = 750, windowHeight = 360;
    float gap = 0;
    /// The spin driver's step between reels (Radavu Zidor runs half as far).
    double step = 0.2;
    std::string_view symbolPrefix = "DOVItem";
    std::string_view resultType = "SlotResult";
    /// The result comes in two pushes of one type: the symbols ("PHASE_1_SPIN") and later the
    /// winnings ("PHASE_4_RESULT"), shown once both the reels have stopped and the winnings are in.
    bool twoPhase = false;
};

/// The 5 x 3 window of a 20-line slot: on the game's result it spins the reels, stops them from the
/// left on exactly the server's grid, then tells its panel the amount (SHOW_MONEY_WIN), each winning
/// line (SHOW_LINE) and, after a pause, that the spin is over (RESET_GAME). Winning symbols play their
/// effect until the next spin. A result it cannot show ends the spin at once. Leaving the stage ends
/// the reels and every pending call. A two-phase game's winnings may come before or after the reels
/// stop; a repeated second phase shows them again.
class SlotReelsView : public BaseScreen {
public:
    static constexpr int TOTAL_ROW = 3;
    static constexpr std::string_view RESET_GAME = "reset_game";
    static constexpr std::string_view SHOW_MONEY_WIN = "show_money_win";
    static constexpr std::string_view SHOW_LINE = "show_line";
    static constexpr eng::Millis ANSWER_AFTER = 1000;
    static constexpr eng::Millis RESET_AFTER_WIN = 1500;
    static constexpr eng::Millis RESET_AFTER_LOSS = 1000;
    static constexpr eng::Millis RESET_WHILE_AWAY = 3500;

    explicit SlotReelsView(const SlotReelsLayout& layout);

    [[nodiscard]] static SlotRules::Line getIdxLine(int index) { return SlotRules::getIdxLine(index); }
    [[nodiscard]] const std::vector<eng::Ref<SlotWheelBase>>& list_wheels() const { return wheels_; }
    [[nodiscard]] SlotItemBase& cell(int reel, int row) const;
    [[nodiscard]] const std::optional<SlotSpinResult>& lastResult() const { return result_; }
    [[nodiscard]] bool spinning() const { return spinning_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;

private:
    void onData(const eng::Event& event);
    void onSymbols(eng::JsonView data);
    void onPhase(eng::JsonView data);
    void begin(const SlotSpinResult& result);
    void onEndRotation();
    void showResult();
    void showKetQua(int line);
    void checkAuto(eng::Millis delay);

    SlotReelsLayout layout_;
    std::vector<eng::Ref<SlotWheelBase>> wheels_;
    eng::Ref<SlotWheelMatrixBase> wheelmatrix;
    std::optional<SlotSpinResult> result_;
    eng::TimerId answerTimer_ = 0, resetTimer_ = 0;
    eng::Millis resetDue_ = 0;
    bool spinning_ = false, settling_ = false;
    /// Two-phase games: the reels stopped since the symbols came; the winnings of that spin came.
    bool ktWheelsEnd_ = false, ktRequestEnd_ = false;
};

} // namespace game
