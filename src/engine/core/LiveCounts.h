#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace eng {

/// What the engine counts as it is made and destroyed: display nodes, back-end textures, pictures
/// (whole pictures and atlas frames), atlases, the listeners that dispatchers hold for owners still
/// there (a listener stops counting when its owner goes or cancels what it owns) and the nodes
/// registered for frame events (until the first frame after the node went). A leak is a count that
/// grows with each opening of a view.
enum class Live : std::uint8_t { Nodes, GpuTextures, Pictures, Atlases, Listeners, FrameListeners, Kinds };

/// The counts of the whole process, whatever context made the objects, so that one that outlives
/// its context still shows. A count costs one relaxed atomic add as the object comes and goes,
/// cheap enough to stay on in every build.
inline std::atomic<std::int64_t> liveCounters[std::size_t(Live::Kinds)]{};

inline void countLive(Live kind, std::int64_t delta) {
    liveCounters[std::size_t(kind)].fetch_add(delta, std::memory_order_relaxed);
}

/// A member that counts its holder among the live objects of `kind`.
template <Live kind>
struct LiveCounted {
    LiveCounted() noexcept { countLive(kind, 1); }
    LiveCounted(const LiveCounted&) noexcept { countLive(kind, 1); }
    LiveCounted& operator=(const LiveCounted&) noexcept = default;
    ~LiveCounted() { countLive(kind, -1); }
};

/// A reading of the counts, with the timers and tweens that still have an owner on the current
/// context's clock.
struct LiveCounts {
    std::int64_t nodes = 0, gpuTextures = 0, pictures = 0, atlases = 0, listeners = 0, frameListeners = 0;
    std::int64_t timers = 0, tweens = 0;

    /// Reads them now; the clock's are zero when no context exists.
    static LiveCounts now();
    /// "nodes 12, gpu textures 3, ..."; with `changes`, only the counts that are not zero.
    [[nodiscard]] std::string describe(bool changes = false) const;

    friend LiveCounts operator-(const LiveCounts& a, const LiveCounts& b);
    friend bool operator==(const LiveCounts&, const LiveCounts&) = default;
};

} // namespace eng
