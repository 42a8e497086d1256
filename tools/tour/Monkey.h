#pragma once

#include "Tour.h"

#include <cstdint>

namespace tour {

/// A run of the monkey: the real client against the stand-in, played with random taps, drags, keys,
/// text, resizes, logins, logouts, link cuts and direct openings of every screen, dialog and mini
/// game, on the client's clock. A seed gives the same run again.
struct MonkeyOptions {
    std::uint64_t seed = 1;
    /// Simulated minutes to play.
    double minutes = 5;
    /// Stops after this step (from 1), to repeat a failure and end there, however long it takes; 0
    /// plays for `minutes`.
    long until = 0;
    /// Prints every step from this one on; 0 prints none.
    long traceFrom = 0;
    /// A frame that takes longer than this, in wall seconds, is a hang.
    double frameSeconds = 10;
    /// With no frame and no step for this long, in wall seconds, the run is stuck and aborts.
    double stuckSeconds = 120;
};

/// Plays the run; prints the figures and any failure with the seed and the step that repeats it.
/// Gives the exit status: 0 when nothing failed.
int runMonkey(const Tour::Machine& machine, const MonkeyOptions& options);

} // namespace tour
