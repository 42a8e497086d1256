/*
 * Turns play requests into one-shots or a loop on the store's sounds, and answers with a channel
 * number that later calls pass back: 0 for an unknown sound, 1 for a one-shot, 2 for the loop.
 */
#include "game/AssetSoundOutput.h"

#include "engine/assets/AssetManager.h"

namespace game {

namespace {
constexpr int kOneShot = 1, kLoop = 2;
}

int AssetSoundOutput::play(const std::string& name, int loops, double volume) {
    auto sound = store_.getSound(name);
    if (!sound) return 0;
    if (loops == 1) {
        sound->play(float(volume));
        return kOneShot;
    }
    // Any count but 1 loops without end, so 3 does not mean three times.
    sound->playLoop(float(volume));
    return kLoop;
}

void AssetSoundOutput::stop(int channel) {
    if (channel != kLoop) return;
    // The first stored sound with an audio object is enough to reach the loop.
    for (const auto& name : store_.getSoundNames())
        if (auto sound = store_.getSound(name); sound && sound->audio()) return sound->audio()->stopLoop();
}

void AssetSoundOutput::setVolume(int channel, double volume) {
    if (channel != kLoop) return;
    for (const auto& name : store_.getSoundNames())
        if (auto sound = store_.getSound(name); sound && sound->audio())
            return sound->audio()->setLoopVolume(float(volume));
}

} // namespace game
