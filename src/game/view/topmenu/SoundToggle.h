#pragma once

#include "engine/ui/Button.h"

namespace game {

/// The sound button of both top-bar forms. Built, it takes the stored "sound" setting into
/// `ktPlaySound` when there is one; a press mutes ("1", volume 0) or unmutes ("0", volume 0.7) and
/// stores the new state. It shows the speaker while sound is on and the crossed speaker when muted.
class SoundToggle final : public eng::Button {
public:
    SoundToggle();

private:
    void toggle();
    void showState(bool on);
};

} // namespace game
