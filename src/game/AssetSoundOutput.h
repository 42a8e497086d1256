#pragma once

#include "game/model/SoundOutput.h"

namespace eng {
class AssetManager;
}

namespace game {

/// Plays the sounds of the asset store: one-shots on their own, and one looped background, which
/// is the only channel that can be stopped or given a new volume.
class AssetSoundOutput final : public SoundOutput {
public:
    explicit AssetSoundOutput(eng::AssetManager& store) : store_(store) {}
    int play(const std::string& name, int loops, double volume) override;
    void stop(int channel) override;
    void setVolume(int channel, double volume) override;

private:
    eng::AssetManager& store_;
};

} // namespace game
