#pragma once

#include "engine/display/Image.h"
#include "game/QuadSection.h"
#include "game/view/BaseScreen.h"

#include <functional>
#include <string_view>

namespace game {

/// The countdown ring: a ring picture ("PlayingBgCountDown" unless told otherwise) revealed
/// clockwise from 12 o'clock by a pie mask, a tick of exactly 100 ms at a time, full when the time is
/// up, when it hides itself. Its owner shows it; it does not hide itself when made.
class CountDownPlayer : public BaseScreen {
public:
    explicit CountDownPlayer(std::string_view ringPicture = "PlayingBgCountDown");

    /// Starts afresh: `maxTime` seconds in all, `beginTime` of them gone already.
    void starTime(double maxTime, double beginTime = 0);
    /// Draws nothing of the ring and stops the ticks; the ring stays visible.
    void stopTimer();
    /// Milliseconds gone, `beginTime` included.
    [[nodiscard]] double getTime() const { return double(time_); }
    [[nodiscard]] float ratio() const { return section_.ratio(); }
    [[nodiscard]] bool running() const { return timer_ != 0; }
    /// Called after every tick, once the ring has stepped (and, at the last, hidden itself).
    void onTick(std::function<void()> fn) { onTick_ = std::move(fn); }

    static constexpr eng::Millis kTick = 100;

protected:
    [[nodiscard]] eng::Image& ring() const { return *ring_; }

private:
    void tick();
    void setRatio(float ratio);

    eng::Ref<eng::Image> ring_;
    QuadSection section_;
    eng::TimerId timer_ = 0;
    double per_ = 0;
    double maxTime_ = 0;
    std::int64_t time_ = 0;
    double ratio_ = 1; // kept in double, so that 150 ticks of 1/150 reach 1
    std::function<void()> onTick_;
};

} // namespace game
