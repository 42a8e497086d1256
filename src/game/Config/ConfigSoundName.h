#pragma once

#include <string_view>

namespace game {

/// Names under which the asset store holds the two interface sounds.
struct ConfigSoundName {
    /// Played by every button before its action.
    static constexpr std::string_view SOUND_CLICK_BUTTON = "button_click";
    /// Loaded at start; no view plays it.
    static constexpr std::string_view SOUND_BG = "ambience_lobby";
};

} // namespace game
