#pragma once

namespace game {

/// The client's own named easings, registered before any view exists.
struct ExtendedTransisions {
    /// "WheelInOutBouncePlain": a reel's stop. It leaves 0 with slope 2, so that a reel that runs at
    /// the steady speed it sets goes on without a jolt, passes its place by about a seventh of a symbol
    /// near the end and settles back exactly on 1. Defined below 0 as well, where the reels sample it.
    static double wheelInOutBouncePlain(double t);
    static void RegisterDefaults();
};

} // namespace game
