/*
 * Plays sounds through the browser under ids counted here. Whether there is a device is settled
 * once, on construction; without one, ids are still handed out but nothing is passed on.
 */
#include "platform/web/WebAudio.h"

#include "platform/web/Browser.h"

#include <algorithm>

namespace platform {

WebAudio::WebAudio() : device_(nimbo_web_audio_open() != 0) {}

SoundId WebAudio::load(const std::string& bytes, std::string& error) {
    // The 0 returned here is never a loaded sound's first id, and `play()`, `playLoop()` and
    // `release()` ignore it.
    if (bytes.empty()) {
        error = "an empty sound";
        return 0;
    }
    const SoundId id = next_++;
    // Without a device the sound is still given an id, so that callers treat it as loaded.
    if (device_) nimbo_web_audio_load(id, bytes.data(), int(bytes.size()));
    return id;
}

void WebAudio::release(SoundId sound) {
    if (device_ && sound) nimbo_web_audio_release(sound);
}

void WebAudio::play(SoundId sound, float volume) {
    // A volume of 1.5 plays as 1, and -0.2 as 0.
    if (device_ && sound) nimbo_web_audio_play(sound, std::clamp(volume, 0.f, 1.f));
}

void WebAudio::playLoop(SoundId sound, float volume) {
    if (device_ && sound) nimbo_web_audio_loop(sound, std::clamp(volume, 0.f, 1.f));
}

void WebAudio::setLoopVolume(float volume) {
    if (device_) nimbo_web_audio_loop_volume(std::clamp(volume, 0.f, 1.f));
}

void WebAudio::stopLoop() {
    if (device_) nimbo_web_audio_stop_loop();
}

std::unique_ptr<Audio> openAudio(std::string& note) {
    auto audio = std::make_unique<WebAudio>();
    // A missing device is no failure: the caller gets a usable object and a note to show.
    if (!audio->hasDevice()) note = "this browser has no Web Audio";
    return audio;
}

} // namespace platform
