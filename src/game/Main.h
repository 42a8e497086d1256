#pragma once

#include "game/view/BaseScreen.h"

namespace game {

/// The display root. `start` stacks the six layers, bottom to top: screens, top bar, mini games,
/// popups, the busy overlay and messages; then asks for the slot stakes and banks, shows the
/// logged-out top bar and the floating button, and opens the home screen. Called once.
class Main final : public BaseScreen {
public:
    /// Registers the client's easings before any view can ask for one, and gives the controls the
    /// client's default text look: Arial 24, black, aligned left.
    Main();
    void start();
    [[nodiscard]] bool started() const { return started_; }

private:
    bool started_ = false;
};

} // namespace game
