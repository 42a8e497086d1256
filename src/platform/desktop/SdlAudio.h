#pragma once

#include "platform/Audio.h"
#include "platform/desktop/DecodeWorkers.h"

#include <SDL_mixer.h>

#include <deque>
#include <map>
#include <memory>

namespace platform {

/// Audio through SDL2_mixer. Channel 0 holds the loop; the others take one-shots, the oldest giving
/// way when all are busy. `loadLater` decodes on one worker thread, which starts with the first such
/// sound and takes them one at a time, so that the mixer's decoders are never run side by side;
/// `finish` waits for them and answers in the order they were asked for.
class SdlAudio final : public Audio {
public:
    /// Opens the default device; without one the object stays silent.
    explicit SdlAudio(std::string& note);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    SoundId load(const std::string& bytes, std::string& error) override;
    void loadLater(std::string bytes, Loaded done) override;
    void finish() override;
    void release(SoundId sound) override;
    void play(SoundId sound, float volume) override;
    void playLoop(SoundId sound, float volume) override;
    void setLoopVolume(float volume) override;
    void stopLoop() override;
    [[nodiscard]] bool hasDevice() const override { return open_; }

private:
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        Mix_Chunk* trimmed = nullptr; // a view of `chunk` without the silent ends, made for looping
    };
    Mix_Chunk* loopChunk(Sound& sound);
    struct Job {
        std::string bytes;
        Loaded done;
        Mix_Chunk* chunk = nullptr;
        std::string error;
        bool ready = false; // under the workers' lock
    };
    /// Decodes on any thread; null with `error` set when the bytes are no sound.
    static Mix_Chunk* decode(const std::string& bytes, std::string& error);
    static void decodeJob(Job& job);
    SoundId keep(Mix_Chunk* chunk);

    bool open_ = false;
    bool subsystem_ = false; // inited without a device, quit on destruction
    bool trimmable_ = false;
    int channelsPerFrame_ = 2;
    SoundId next_ = 1;
    std::map<SoundId, Sound> sounds_;

    DecodeWorkers<Job> workers_{&SdlAudio::decodeJob};
    DecodeWorkers<Job>::Jobs asked_; // the caller's thread only: every job not yet answered
};

} // namespace platform
