#pragma once

#include "engine/core/Clock.h"
#include "game/view/BaseScreen.h"

#include <string>

namespace eng {
class Label;
}

namespace game {

/// The bet countdown of the older Ror Ere panel: minutes and seconds, two digits each, in a centred
/// label of 120 × 50. Once started its one-second beat goes on: each tick counts down and shows the
/// count, and a tick that finds 0 empties the label.
class VevIdoCountDownTime final : public BaseScreen {
public:
    static constexpr float WIDTH = 120, HEIGHT = 50;
    static constexpr eng::Millis kTickMs = 1000;

    VevIdoCountDownTime();

    /// Sets the count (whole seconds), starts the beat unless it runs and shows the count at once.
    void setTime(double totalTime);
    /// "mm:ss".
    [[nodiscard]] static std::string clock(int seconds);

    int totaltime = 0;
    [[nodiscard]] bool running() const { return timer_ != 0; }
    [[nodiscard]] std::string text() const;

protected:
    void _removeFromStage() override;

private:
    void tick();

    eng::Ref<eng::Label> label_;
    eng::TimerId timer_ = 0;
};

} // namespace game
