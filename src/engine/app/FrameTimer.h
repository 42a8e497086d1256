#pragma once

#include "engine/core/Millis.h"

#include <cstdint>

namespace eng {

class Stage;

/// Frames at a fixed 60 Hz in whole milliseconds: 16, 17, 17, 16, 17, 17, ... so that 60 frames
/// make exactly one second.
class FrameTimer {
public:
    static constexpr int kRate = kFramesPerSecond;

    /// The length of the next frame.
    [[nodiscard]] Millis nextLength() const { return Millis(at(frames_ + 1) - at(frames_)); }
    /// Counts a frame and gives its length.
    Millis take() {
        Millis length = nextLength();
        ++frames_;
        return length;
    }
    [[nodiscard]] std::int64_t frames() const { return frames_; }

private:
    static std::int64_t at(std::int64_t frame) { return frame * 1000 / kRate; }
    std::int64_t frames_ = 0;
};

/// One turn of the game's time: timers and tweens move by `ms`, the stage raises its frame events,
/// and what was closed in the turn is freed. The loop and the headless driver share it.
void stepFrame(Stage& stage, Millis ms);

} // namespace eng
