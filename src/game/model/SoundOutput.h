#pragma once

#include <string>

namespace game {

/// Plays the named sounds of the asset store. Start-up gives one once the store has loaded; until
/// then nothing plays.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    /// Plays `name` from its start, `loops` times, at `volume` (0 to 1). Gives a channel, or 0 when
    /// the store has no such sound.
    virtual int play(const std::string& name, int loops, double volume) = 0;
    virtual void stop(int channel) = 0;
    virtual void setVolume(int channel, double volume) = 0;
};

} // namespace game
