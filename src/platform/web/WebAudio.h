#pragma once

#include "platform/Audio.h"

namespace platform {

/// Sound through Web Audio. The browser keeps it silent until the page's first press or key, and
/// decodes in the background: a one-shot asked for before its sound is ready is left out, the loop
/// starts once it is ready. Without Web Audio every call does nothing.
class WebAudio final : public Audio {
public:
    WebAudio();
    SoundId load(const std::string& bytes, std::string& error) override;
    void release(SoundId sound) override;
    void play(SoundId sound, float volume) override;
    void playLoop(SoundId sound, float volume) override;
    void setLoopVolume(float volume) override;
    void stopLoop() override;
    [[nodiscard]] bool hasDevice() const override { return device_; }

private:
    bool device_;
    SoundId next_ = 1;
};

} // namespace platform
