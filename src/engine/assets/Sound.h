#pragma once

#include "engine/core/Object.h"
#include "platform/Audio.h"

namespace eng {

/// A decoded sound, owned: it is freed with the last reference, so a sound that is playing when the
/// asset store releases it plays on for whoever still holds it.
class Sound : public Object {
public:
    Sound(platform::Audio* audio, platform::SoundId id) : audio_(audio), id_(id) {}
    ~Sound() override {
        if (audio_ && id_) audio_->release(id_);
    }
    [[nodiscard]] platform::Audio* audio() const { return audio_; }
    [[nodiscard]] platform::SoundId id() const { return id_; }
    void play(float volume) const {
        if (audio_) audio_->play(id_, volume);
    }
    void playLoop(float volume) const {
        if (audio_) audio_->playLoop(id_, volume);
    }

private:
    platform::Audio* audio_;
    platform::SoundId id_;
};

} // namespace eng
