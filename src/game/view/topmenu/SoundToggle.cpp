/*
 * Keeps one string, `ktPlaySound`, in step with the stored setting and the button's picture: the
 * constructor reads it, each press flips it, and both end in the same picture switch.
 */
#include "game/view/topmenu/SoundToggle.h"

#include "engine/display/Image.h"
#include "game/model/MainData.h"
#include "game/model/UserData.h"
#include "game/view/BaseScreen.h"

namespace game {

namespace {
constexpr std::string_view kOn = "0", kMuted = "1";
constexpr double kVolume = 0.7;
} // namespace

SoundToggle::SoundToggle() {
    setName("sound");
    onTriggered([this] { toggle(); });
    setPressedScale(0.95f);
    auto& data = MainData::getInstall();
    if (auto stored = UserData::load(UserData::SOUND)) {
        data.ktPlaySound = *stored;
        showState(*stored == kOn);
    } else {
        showState(true);
    }
}

void SoundToggle::toggle() {
    auto& data = MainData::getInstall();
    // A value other than "0" counts as muted, so the press turns sound on.
    const bool muting = data.ktPlaySound == kOn;
    data.ktPlaySound = std::string(muting ? kMuted : kOn);
    data.setVolumn(muting ? 0 : kVolume);
    showState(!muting);
    // Stores the string assigned above, so the new state has to be in `ktPlaySound` by now.
    UserData::save(UserData::SOUND, data.ktPlaySound);
}

void SoundToggle::showState(bool on) {
    setSkin(eng::ButtonState::Up,
            eng::make<eng::Image>(BaseScreen::getTexture(on ? "SelectGameNewBtnTatAm" : "SelectGameNewBtnBatAm")));
}

} // namespace game
