#pragma once

#include "engine/core/Clock.h"
#include "game/view/BaseScreen.h"

namespace eng {
class Label;
}

namespace game {

/// The bet countdown: whole seconds in two digits, popping in at each change, blank at 0. Its
/// one-second timer stops a tick after the count reaches 0 (or at `stopTime`), and keeps running
/// while the widget is hidden. Its position is the label's centre.
class VevIdoKavoCountDown final : public BaseScreen {
public:
    VevIdoKavoCountDown();

    /// Counts down from `seconds` (a fraction is cut off); a running timer keeps its beat.
    void startTime(double seconds);
    void stopTime();

    [[nodiscard]] int count() const { return count_; }
    [[nodiscard]] bool running() const { return timer_ != 0; }
    [[nodiscard]] const std::string& text() const;

private:
    void tick();
    void refresh();

    eng::Ref<eng::Label> label_;
    eng::TimerId timer_ = 0;
    int count_ = 0;
};

} // namespace game
