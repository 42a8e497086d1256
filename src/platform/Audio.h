#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

/// A decoded sound; 0 is none.
using SoundId = std::uint32_t;

/// Sound playback: any number of one-shots and one loop whose volume may change while it plays.
/// Volumes run from 0 to 1. Without an audio device every call still succeeds and nothing is heard.
class Audio {
public:
    virtual ~Audio() = default;
    /// Decodes an MP3, WAV or OGG file; 0 with `error` set when it does not decode.
    virtual SoundId load(const std::string& bytes, std::string& error) = 0;
    using Loaded = std::function<void(SoundId sound, const std::string& error)>;
    /// The same, for a load that takes many files at once: where the platform can, the sound is
    /// decoded away from the loop's thread while the loop goes on, and the answer comes from `finish`.
    /// By default it decodes as `load` does and answers at once.
    virtual void loadLater(std::string bytes, Loaded done) {
        std::string error;
        const SoundId sound = load(bytes, error);
        done(sound, error);
    }
    /// Waits for the sounds of `loadLater` asked for so far and gives their answers, on the caller's
    /// thread.
    virtual void finish() {}
    /// Stops the sound wherever it plays and frees it.
    virtual void release(SoundId sound) = 0;
    virtual void play(SoundId sound, float volume) = 0;
    /// Starts `sound` from its beginning as the loop, in place of any other. Silence that the encoder
    /// put at either end is left out, so that the loop has no gap.
    virtual void playLoop(SoundId sound, float volume) = 0;
    virtual void setLoopVolume(float volume) = 0;
    virtual void stopLoop() = 0;
    [[nodiscard]] virtual bool hasDevice() const = 0;
};

/// The platform's audio; never null. Without a device, `note` says why (for the log).
std::unique_ptr<Audio> openAudio(std::string& note);

} // namespace platform
