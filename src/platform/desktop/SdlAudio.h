#pragma once

#include "platform/Audio.h"

#include <SDL_mixer.h>

#include <map>

namespace platform {

/// Audio through SDL2_mixer. Channel 0 holds the loop; the others take one-shots, the oldest giving
/// way when all are busy.
class SdlAudio final : public Audio {
public:
    /// Opens the default device; without one the object stays silent.
    explicit SdlAudio(std::string& note);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    SoundId load(const std::string& bytes, std::string& error) override;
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

    bool open_ = false;
    bool trimmable_ = false;
    int channelsPerFrame_ = 2;
    SoundId next_ = 1;
    std::map<SoundId, Sound> sounds_;
};

} // namespace platform
