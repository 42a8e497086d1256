#pragma once

#include "engine/display/Touch.h"
#include "game/view/BaseScreen.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace game {

class MiniMenuButton;
class ScreenMiniMenu;
class SlotX2Help;

/// The mini-game layer: the floating button, which drags anywhere on the stage and unfolds the
/// radial menu around itself inside the stage, and the floating windows of the mini games, one of
/// each kind, which stay open across screen changes. A window chosen while logged out opens the
/// login dialog and is remembered for after the login.
class ControllMiniGame final : public BaseScreen {
public:
    ControllMiniGame();
    ~ControllMiniGame() override;
    static ControllMiniGame& getInstall();

    void _showVevIdo();
    void _showZurAvo();
    void _showZadAzIr();
    void _showBacay();
    void _showPoker();
    void _showSlotX2();
    void _showVongQuay();
    /// The older Ror Ere panel, replacing one that is open; no menu, game code or screen opens it.
    void addVevIdo();

    /// A kind of window and the operation that opens it.
    struct Game {
        std::string_view kind;
        void (ControllMiniGame::*open)();
    };
    /// Every window this layer opens, for walking them all; a new mini game gets its line here.
    static std::span<const Game> games();

    /// Shows the floating button on top and folds the menu.
    void showLogin();
    void addBtnMiniMenu() { showLogin(); }
    void showBtnMiniMenu();
    void hideBtnMiniMenu();
    /// Removes every window, shows the button, folds the menu and clears both badges.
    void removeAll();
    /// Removes every window and hides the button.
    void hideLogin();
    /// Folds the menu; also when it is folded already.
    void hideScreenMenu();

    /// Opens a window of `kind` (replacing one of that kind) above the button. A draggable window
    /// comes to the top and moves with a touch anywhere on it, kept partly on the stage.
    void openWindow(std::string_view kind, eng::Ref<BaseScreen> window, bool draggable);
    void removeWindow(std::string_view kind);
    [[nodiscard]] BaseScreen* window(std::string_view kind) const;
    [[nodiscard]] SlotX2Help* x2Help() const { return x2Help_.get(); }

    [[nodiscard]] MiniMenuButton& button() const { return *btnMiniMenu; }
    [[nodiscard]] ScreenMiniMenu& menu() const { return *screenMenu; }
    [[nodiscard]] bool menuShown() const { return ktShowScreenMenu; }

    bool ktOnMiniGame = false;
    bool ktShowScreenMenu = false;
    eng::Point pointBeginBtn;

private:
    void _addToStage() override;
    void _removeFromStage() override;
    void layout();
    void placeHome();
    void toggleMenu();
    void showScreenMenu();
    void onButtonTouch(const eng::Touch& touch);
    void onWindowTouch(BaseScreen& window, const eng::Touch& touch);
    void onMouseUp();
    /// The login gate, then a new window of the game from `make`.
    void openKind(std::string_view gameCode, const std::function<eng::Ref<BaseScreen>()>& make, bool draggable = true);
    /// The X2 rules overlay: shown under the X2 window, or removed when it shows.
    void toggleX2Help();
    void removeX2Help();

    eng::Ref<ScreenMiniMenu> screenMenu;
    eng::Ref<MiniMenuButton> btnMiniMenu;
    std::map<std::string, eng::Ref<BaseScreen>, std::less<>> windows_;
    eng::Ref<SlotX2Help> x2Help_;
    /// Where the button rested before the unfolding menu took it to its centre; folding puts it
    /// back, so that a menu kept inside the stage leaves no button over the corner of a window or
    /// table. Empty once the player drags the button, whose new place is then its rest.
    std::optional<eng::Point> restBeforeMenu_;
};

} // namespace game
