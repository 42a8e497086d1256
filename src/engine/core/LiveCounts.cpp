/*
 * Takes a snapshot of the process-wide counters plus the current context's clock, and prints or
 * subtracts such snapshots. Printing and subtraction both walk kFields, so a count missing from
 * that table would be neither shown nor subtracted, while now() fills each field by name.
 */
#include "engine/core/LiveCounts.h"

#include "engine/core/Context.h"

#include <utility>

namespace eng {

namespace {

// Each counter is loaded on its own, so a snapshot taken while other threads count need not show a
// single moment.
std::int64_t read(Live kind) { return liveCounters[std::size_t(kind)].load(std::memory_order_relaxed); }

/// Each count with its name, in the order `describe` gives them.
constexpr std::pair<const char*, std::int64_t LiveCounts::*> kFields[] = {
    {"nodes", &LiveCounts::nodes},         {"gpu textures", &LiveCounts::gpuTextures},
    {"pictures", &LiveCounts::pictures},   {"atlases", &LiveCounts::atlases},
    {"listeners", &LiveCounts::listeners}, {"frame listeners", &LiveCounts::frameListeners},
    {"timers", &LiveCounts::timers},       {"tweens", &LiveCounts::tweens},
};

} // namespace

LiveCounts LiveCounts::now() {
    LiveCounts c;
    c.nodes = read(Live::Nodes);
    c.gpuTextures = read(Live::GpuTextures);
    c.pictures = read(Live::Pictures);
    c.atlases = read(Live::Atlases);
    c.listeners = read(Live::Listeners);
    c.frameListeners = read(Live::FrameListeners);
    if (Context::exists()) {
        const Clock& clock = Context::current().clock();
        c.timers = std::int64_t(clock.timerCount());
        c.tweens = std::int64_t(clock.tweenCount());
    }
    return c;
}

std::string LiveCounts::describe(bool changes) const {
    std::string out;
    for (const auto& [name, field] : kFields) {
        // Meant for a difference: nodes 2 and timers -1 with the rest zero give "nodes 2, timers
        // -1", and no change at all gives an empty text.
        if (changes && this->*field == 0) continue;
        if (!out.empty()) out += ", ";
        out += name;
        out += ' ';
        out += std::to_string(this->*field);
    }
    return out;
}

LiveCounts operator-(const LiveCounts& a, const LiveCounts& b) {
    LiveCounts d;
    for (const auto& [name, field] : kFields) d.*field = a.*field - b.*field;
    return d;
}

} // namespace eng
