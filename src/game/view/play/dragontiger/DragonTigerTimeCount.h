#pragma once

#include "engine/core/Clock.h"
#include "engine/ui/Label.h"
#include "game/view/BaseScreen.h"

#include <string_view>

namespace game {

/// The seconds of betting left at Dragon Tiger: each new number pops in; at 0 the label is empty,
/// and a second later the timer stops and COMPLETE is dispatched.
class DragonTigerTimeCount final : public BaseScreen {
public:
    static constexpr std::string_view COMPLETE = "complete";

    DragonTigerTimeCount();
    /// Shows `time` at once and ticks every second; a running timer keeps its phase.
    void startTime(int time);
    void stopTime();
    [[nodiscard]] int getTime() const { return countTime; }
    [[nodiscard]] bool running() const { return timer_ != 0; }
    [[nodiscard]] const std::string& text() const { return label_->text(); }

    static constexpr float kWidth = 185, kHeight = 60;
    static constexpr eng::Millis kTick = 1'000;

private:
    void tick();
    void show();

    int countTime = 0;
    eng::TimerId timer_ = 0;
    eng::Ref<eng::Label> label_;
};

} // namespace game
