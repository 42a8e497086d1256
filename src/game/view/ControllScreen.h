#pragma once

#include "engine/core/Json.h"
#include "engine/display/Node.h"

#include <string_view>
#include <vector>

namespace game {

class BaseScreen;

/// The bottom layer: one full screen at a time. `changeScreen` replaces the current screen by the
/// screen of a name; `changeScreenWithGameCode` sends a game or feature code to its lobby, screen,
/// mini-game window or dialog. A name or code without a screen leaves the current screen in place
/// and hides the busy overlay; it never opens another game's lobby.
class ControllScreen final : public eng::Node {
public:
    static ControllScreen& getInstall();

    /// `data` is the room reply for "playing_screen", which the new table takes in `joinRoom`.
    void changeScreen(std::string_view name, const eng::Json& data = {});
    void changeScreenWithGameCode(std::string_view code);

    [[nodiscard]] BaseScreen* currentScreen() const { return current_.get(); }

    /// The names that `changeScreen` knows, in the table's order ("playing_screen" among them).
    static std::vector<std::string_view> screenNames();
    /// The game codes whose tables "playing_screen" builds.
    static std::vector<std::string_view> tableGameCodes();
    /// The codes that `changeScreenWithGameCode` sends somewhere.
    static std::vector<std::string_view> routedCodes();

private:
    eng::Ref<BaseScreen> current_;
};

} // namespace game
