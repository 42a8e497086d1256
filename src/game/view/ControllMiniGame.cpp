/*
 * Runs the floating button, its fold-out menu and the mini-game windows on one layer. A menu event
 * calls one of the _show methods, which pass the login gate in openKind and reach openWindow; that
 * keeps the window in windows_ under its kind and listens for its CLOSE. Adding a child again
 * lifts it, so the order of addChild calls decides what lies on top. ktOnMiniGame is raised and
 * dropped by the touch handlers and read by onMouseUp, which folds the menu only while it is down.
 * restBeforeMenu_ carries the button's place from unfolding to folding.
 */
#include "game/view/ControllMiniGame.h"

#include "game/Config/ConfigFlatform.h"
#include "game/Config/ConfigGameCode.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/ControlTopMenu.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/ScreenSize.h"
#include "game/view/Singleton.h"
#include "game/view/minigame/vevido/ScreenMiniGameVevIdo.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoScreen.h"
#include "game/view/minigame/zedezud/ScreenMiniGameZadAzIr.h"
#include "game/view/minimenu/MiniMenuButton.h"
#include "game/view/minimenu/ScreenMiniMenu.h"
#include "game/view/slotgame/bacaytamba/SlotBaCayTamba.h"
#include "game/view/slotgame/pokertamba/SlotPokerTamba.h"
#include "game/view/slotgame/slotx2tamba/SlotX2Help.h"
#include "game/view/slotgame/slotx2tamba/SlotX2Tamba.h"
#include "game/view/slotgame/vongquaytamba/ScreenMiniGameVongquayTamba.h"
#include "game/view/slotgame/zuravomini/ScreenMiniGameZurAvo.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {

namespace {
constexpr float kButtonScale = 1.3f;
constexpr float kButtonTop = 50;
constexpr float kDesignWidth = 1136;
constexpr eng::Millis kRelayoutMs = 200;
constexpr double kMenuSeconds = 0.2;
constexpr float kUnfoldFrom = 0.1f, kFoldTo = 0.2f, kUnfoldAlpha = 0.3f;
/// Set as is, so that the tree keeps it within -pi..pi: about -126.8 degrees.
constexpr float kMenuTurn = 180;
// How far a touch must get from its starting point, on either axis, before the button is marked as
// moved.
constexpr float kDragBoundPhone = 10, kDragBoundOther = 5;
constexpr float kWindowKeep = 100, kWindowLeftShare = 0.8f, kWindowTopShare = 0.75f;
} // namespace

ControllMiniGame::ControllMiniGame() : screenMenu(addChild<ScreenMiniMenu>()), btnMiniMenu(addChild<MiniMenuButton>()) {
    screenMenu->alignPivot();
    screenMenu->onTouch([this](const eng::Touch& touch) {
        if (touch.phase == eng::TouchPhase::Began) ktOnMiniGame = true;
        if (touch.phase == eng::TouchPhase::Ended) ktOnMiniGame = false;
    });
    // The menu's game events call the same operations that games() lists. CLOSE goes to
    // showBtnMiniMenu, which lifts the button as well as folding the menu.
    listen(*screenMenu, ScreenMiniMenu::TAI_XIU, &ControllMiniGame::_showVevIdo);
    listen(*screenMenu, ScreenMiniMenu::BAU_CUA_CA, &ControllMiniGame::_showZurAvo);
    listen(*screenMenu, ScreenMiniMenu::BA_CAY, &ControllMiniGame::_showBacay);
    listen(*screenMenu, ScreenMiniMenu::POKER, &ControllMiniGame::_showPoker);
    listen(*screenMenu, ScreenMiniMenu::VONG_QUAY, &ControllMiniGame::_showVongQuay);
    listen(*screenMenu, ScreenMiniMenu::SLOT_X2, &ControllMiniGame::_showSlotX2);
    listen(*screenMenu, ScreenMiniMenu::OAN_TU_TI, &ControllMiniGame::_showZadAzIr);
    listen(*screenMenu, ScreenMiniMenu::CLOSE, &ControllMiniGame::showBtnMiniMenu);

    btnMiniMenu->alignPivot();
    btnMiniMenu->onTouch([this](const eng::Touch& touch) { onButtonTouch(touch); });
    listen(*btnMiniMenu, MiniMenuButton::SHOW_MENU, &ControllMiniGame::toggleMenu);

    // The button stays hidden until something calls showBtnMiniMenu, as showLogin, removeAll and
    // openWindow do.
    hideBtnMiniMenu();
    // Has to come before the lines below: placeHome sets the menu to full scale, and they then
    // bring it down to the folded state.
    layout();
    // The menu starts as folding leaves it, so that the first fold does not show it shrinking over
    // the home screen as the client starts.
    screenMenu->setScale(kFoldTo * float(mainData.scaleMin));
    screenMenu->setAlpha(0);
    screenMenu->setRotation(kMenuTurn);
    screenMenu->setVisible(false);
    hideScreenMenu();
}

ControllMiniGame::~ControllMiniGame() = default;

ControllMiniGame& ControllMiniGame::getInstall() { return layerInstance<ControllMiniGame>(); }

// The table has static storage, so the returned span stays valid. Its last entry is keyed by an
// atlas name instead of a game code and opens without the login gate; the others open nothing but
// the login dialog while the player is logged out.
std::span<const ControllMiniGame::Game> ControllMiniGame::games() {
    static constexpr Game kGames[] = {
        {ConfigGameCode::TAI_XIU, &ControllMiniGame::_showVevIdo},
        {ConfigGameCode::BAU_CUA_CA, &ControllMiniGame::_showZurAvo},
        {ConfigGameCode::OAN_TU_TI, &ControllMiniGame::_showZadAzIr},
        {ConfigGameCode::SLOT_BACAY, &ControllMiniGame::_showBacay},
        {ConfigGameCode::SLOT_POKER, &ControllMiniGame::_showPoker},
        {ConfigGameCode::SLOT_X2, &ControllMiniGame::_showSlotX2},
        {ConfigGameCode::VONG_QUAY_VIZ, &ControllMiniGame::_showVongQuay},
        {ScreenMiniGameVevIdo::ATLAS, &ControllMiniGame::addVevIdo},
    };
    return kGames;
}

// Both subscriptions last only while the layer is on the stage, so each listen here needs its
// matching unlisten in _removeFromStage.
void ControllMiniGame::_addToStage() {
    listen(EventGame::getInstall(), EventGame::RESIZE, &ControllMiniGame::layout);
    listen(EventGame::getInstall(), EventGame::MOUSE_UP, &ControllMiniGame::onMouseUp);
}

void ControllMiniGame::_removeFromStage() {
    unlisten(EventGame::getInstall(), EventGame::RESIZE, &ControllMiniGame::layout);
    unlisten(EventGame::getInstall(), EventGame::MOUSE_UP, &ControllMiniGame::onMouseUp);
}

// The scale is set before placeHome runs, because placeHome reads the button's width to keep it on
// the stage.
void ControllMiniGame::layout() {
    btnMiniMenu->setScale(kButtonScale * float(mainData.scaleMin));
    placeHome();
    // Again once the stage has settled, which brings a dragged button home.
    after(kRelayoutMs, [this] { placeHome(); });
}

// Puts the button at its home place and the menu on the same point. With scaleMin 1 and a stage
// 1336 wide, designLeft is (1336 - 1136) / 2 = 100; on a stage narrower than the scaled design it
// stops at 0. The x is then that edge plus the top bar's width, but at most half a button short of
// the stage's right edge.
void ControllMiniGame::placeHome() {
    const auto scale = float(mainData.scaleMin);
    const float stageWidth = ScreenSize::getInstall().width;
    // At the top bar's width from the design stage's left edge, which a wider stage centres like the
    // bar: from the stage's own edge the button would sit over the bar and the windows' top-right
    // corners. Kept wholly on the stage: the top bar's width alone would leave most of it past the edge.
    const float designLeft = std::max(0.f, (stageWidth - kDesignWidth * scale) / 2);
    const float halfWidth = btnMiniMenu->width() / 2;
    btnMiniMenu->setPosition(
        std::min(designLeft + ControlTopMenu::getInstall().getWidthTopMenu(), stageWidth - halfWidth),
        kButtonTop * scale + btnMiniMenu->localBounds().height / 2);
    screenMenu->setScale(scale);
    screenMenu->setPosition(btnMiniMenu->position());
    // Home is now the resting place. A point kept from before would make the next fold carry the
    // button back to a position worked out for the old stage size.
    restBeforeMenu_.reset();
}

// The flag is raised here and lowered inside hideScreenMenu, so folding by another path, such as a
// release elsewhere, keeps it right too.
void ControllMiniGame::toggleMenu() {
    if (!ktShowScreenMenu) {
        ktShowScreenMenu = true;
        showScreenMenu();
    } else {
        hideScreenMenu();
    }
}

// Unfolds the menu around the button. It first puts the menu in its final state to measure it and
// find a centre that fits the stage, moves the button to that centre, then sets the small, turned,
// faint starting state and tweens back to the final one.
void ControllMiniGame::showScreenMenu() {
    eng::Node::killTweensOf(*screenMenu);
    const auto scale = float(mainData.scaleMin);
    screenMenu->setScale(scale);
    screenMenu->setRotation(0);
    screenMenu->setAlpha(1);
    screenMenu->setVisible(true);
    // Must be saved before the button is moved below, since hideScreenMenu returns it to this
    // point.
    restBeforeMenu_ = btnMiniMenu->position();
    screenMenu->setPosition(btnMiniMenu->position());
    const auto& size = ScreenSize::getInstall();
    // Read at full scale and without rotation, the state in which the menu will rest; the starting
    // scale is set only after the fitting is done.
    const float halfW = screenMenu->width() / 2, halfH = screenMenu->height() / 2;
    float x = screenMenu->x(), y = screenMenu->y();
    // With a stage 1136 wide, a menu 400 wide and the button at x 1100, the right edge would reach
    // 1300, so x becomes 936. The left and top checks come last and win when the menu is larger
    // than the stage: it then starts at 0 and runs over the far edge.
    if (x + halfW > size.width) x = size.width - halfW;
    if (x - halfW < 0) x = halfW;
    if (y + halfH > size.height) y = size.height - halfH;
    if (y - halfH < 0) y = halfH;
    screenMenu->setPosition(x, y);
    btnMiniMenu->setPosition(x, y);
    if (mainData.ktLogin) btnMiniMenu->hideNoti();
    screenMenu->setScale(kUnfoldFrom * scale);
    screenMenu->setRotation(kMenuTurn);
    screenMenu->setAlpha(kUnfoldAlpha);
    tween(*screenMenu, kMenuSeconds).scale(scale).alpha(1).rotation(0);
    // The menu is lifted first and the button second, so the button lies over the menu's centre
    // and both lie over the open windows.
    addChild(screenMenu);
    addChild(btnMiniMenu);
}

// Returns the button at once to its saved rest and shrinks the menu where it stands. With no saved
// point, after a drag or a new layout, the button stays where it is. Calling it on a folded menu
// just runs the tween again towards the state it already has.
void ControllMiniGame::hideScreenMenu() {
    if (mainData.ktLogin) btnMiniMenu->_timerFreeWheel();
    ktShowScreenMenu = false;
    if (restBeforeMenu_) btnMiniMenu->setPosition(*restBeforeMenu_);
    restBeforeMenu_.reset();
    // Stops a running unfold, which would otherwise pull the same properties the other way.
    eng::Node::killTweensOf(*screenMenu);
    // The menu is hidden only when the tween ends, so the shrinking can be seen. showScreenMenu
    // kills this tween and then sets the menu visible, so opening it again midway works.
    tween(*screenMenu, kMenuSeconds)
        .scale(kFoldTo * float(mainData.scaleMin))
        .alpha(0)
        .to(eng::NodeProp::Rotation, kMenuTurn)
        .onComplete([this] { screenMenu->setVisible(false); });
}

void ControllMiniGame::onMouseUp() {
    if (!ktOnMiniGame) hideScreenMenu();
}

// Drags the button with the menu behind it. Every move shifts the button, even a tiny one; only
// the setMove mark waits for the distance limit. A drag of 8 on a phone moves the button by 8 and
// leaves it unmarked, while on another platform the same drag marks it.
void ControllMiniGame::onButtonTouch(const eng::Touch& touch) {
    switch (touch.phase) {
    case eng::TouchPhase::Began:
        ktOnMiniGame = true;
        pointBeginBtn = touch.location(this);
        break;
    case eng::TouchPhase::Moved: {
        const eng::Point at = touch.location(this), by = touch.movement(this);
        const bool phone = mainData.flatform == ConfigFlatform::AND || mainData.flatform == ConfigFlatform::IOS;
        const float bound = phone ? kDragBoundPhone : kDragBoundOther;
        if (std::abs(at.x - pointBeginBtn.x) > bound || std::abs(at.y - pointBeginBtn.y) > bound)
            btnMiniMenu->setMove(true);
        const auto& size = ScreenSize::getInstall();
        // The dragged place becomes the button's rest, so the next fold must not send it back to
        // the earlier one.
        restBeforeMenu_.reset();
        // The clamp is on the button's centre, so up to half of it may pass the stage's edge.
        btnMiniMenu->setPosition(std::clamp(btnMiniMenu->x() + by.x, 0.f, size.width),
                                 std::clamp(btnMiniMenu->y() + by.y, 0.f, size.height));
        screenMenu->setPosition(btnMiniMenu->position());
        break;
    }
    case eng::TouchPhase::Ended:
        ktOnMiniGame = false;
        btnMiniMenu->setMove(false);
        break;
    default:
        break;
    }
}

void ControllMiniGame::showLogin() { showBtnMiniMenu(); }

// The button is lifted before the fold, so it ends on top of the open windows. openWindow relies
// on this order: it calls this first and adds its window afterwards, which puts the new window
// above the button.
void ControllMiniGame::showBtnMiniMenu() {
    btnMiniMenu->setVisible(true);
    addChild(btnMiniMenu);
    hideScreenMenu();
}

void ControllMiniGame::hideBtnMiniMenu() { btnMiniMenu->setVisible(false); }

// Takes the windows away but keeps the button, unlike hideLogin, which hides it as well.
void ControllMiniGame::removeAll() {
    showBtnMiniMenu();
    // The kinds are copied first because removeWindow erases from windows_, and erasing the
    // current entry would invalidate the iterator of a loop over the map itself.
    std::vector<std::string> kinds;
    for (const auto& [kind, window] : windows_) kinds.push_back(kind);
    for (const auto& kind : kinds) removeWindow(kind);
    btnMiniMenu->hideNoti();
    screenMenu->hideNoti();
}

void ControllMiniGame::hideLogin() {
    std::vector<std::string> kinds;
    for (const auto& [kind, window] : windows_) kinds.push_back(kind);
    for (const auto& kind : kinds) removeWindow(kind);
    hideBtnMiniMenu();
    hideScreenMenu();
}

// The new window is already built when the old one of its kind is removed, so for a moment both
// exist, but windows_ holds just one per kind.
void ControllMiniGame::openWindow(std::string_view kind, eng::Ref<BaseScreen> window, bool draggable) {
    showBtnMiniMenu();
    removeWindow(kind);
    // An owned copy for the CLOSE handler, which runs long after this call, when the characters
    // behind `kind` may be gone.
    const std::string key(kind);
    if (draggable) {
        // A plain pointer is enough, as the handler belongs to the window itself; a Ref captured
        // there would keep the window alive through its own handler.
        BaseScreen* raw = window.get();
        window->onTouch([this, raw](const eng::Touch& touch) { onWindowTouch(*raw, touch); });
    }
    listen(*window, CLOSE, [this, key](const eng::Event&) {
        removeWindow(key);
        showBtnMiniMenu();
    });
    addChild(window);
    windows_[key] = std::move(window);
}

// Does nothing for a kind that is not open, so callers need not ask first.
void ControllMiniGame::removeWindow(std::string_view kind) {
    auto it = windows_.find(kind);
    if (it == windows_.end()) return;
    // The rules overlay goes with its window; left behind, it would stay on the layer with no X2
    // window above it.
    if (kind == ConfigGameCode::SLOT_X2) removeX2Help();
    // The window leaves the map before it leaves the tree, so window() already answers null for
    // this kind while removeChild runs. The local Ref keeps the object alive until the function
    // returns.
    eng::Ref<BaseScreen> window = std::move(it->second);
    windows_.erase(it);
    removeChild(window.get());
}

// The pointer does not own the window; it is good only until the window of that kind is removed or
// replaced.
BaseScreen* ControllMiniGame::window(std::string_view kind) const {
    auto it = windows_.find(kind);
    return it == windows_.end() ? nullptr : it->second.get();
}

void ControllMiniGame::onWindowTouch(BaseScreen& window, const eng::Touch& touch) {
    switch (touch.phase) {
    case eng::TouchPhase::Began:
        ktOnMiniGame = true;
        // Adding the window again lifts it above its neighbours and the button.
        addChild(eng::Ref<eng::Node>(&window));
        break;
    case eng::TouchPhase::Moved: {
        const eng::Point by = touch.movement(this);
        const auto& size = ScreenSize::getInstall();
        const float w = window.width(), h = window.height();
        // The position is taken as the window's top-left corner. A window 400 wide on a stage 1136
        // wide may go from x -320, where its last 80 still show, to x 1036, where its first 100
        // do. Vertically a quarter of the height stays at the top and 100 at the bottom.
        window.setPosition(std::clamp(window.x() + by.x, -kWindowLeftShare * w, size.width - kWindowKeep),
                           std::clamp(window.y() + by.y, -kWindowTopShare * h, size.height - kWindowKeep));
        break;
    }
    case eng::TouchPhase::Ended:
        ktOnMiniGame = false;
        break;
    default:
        break;
    }
}

// `make` is a function and not a finished window so that nothing is built while the player is
// logged out; then only the game code is stored and the login dialog opened.
void ControllMiniGame::openKind(std::string_view gameCode, const std::function<eng::Ref<BaseScreen>()>& make,
                                bool draggable) {
    if (!mainData.ktLogin) {
        mainData.nameScreenAfterLogin = std::string(gameCode);
        ControllScreenDialog::getInstall().addLogin();
        return;
    }
    showBtnMiniMenu();
    openWindow(gameCode, make(), draggable);
}

void ControllMiniGame::_showVevIdo() {
    openKind(ConfigGameCode::TAI_XIU, [] { return eng::Ref<BaseScreen>(eng::make<VevIdoKavoScreen>()); });
}
// Skips openKind and so the login gate. Its key differs from the one _showVevIdo uses, so the two
// windows can be open side by side.
void ControllMiniGame::addVevIdo() { openWindow(ScreenMiniGameVevIdo::ATLAS, eng::make<ScreenMiniGameVevIdo>(), true); }
void ControllMiniGame::_showZurAvo() {
    openKind(ConfigGameCode::BAU_CUA_CA, [] { return eng::Ref<BaseScreen>(eng::make<ScreenMiniGameZurAvo>()); });
}
void ControllMiniGame::_showZadAzIr() {
    openKind(ConfigGameCode::OAN_TU_TI, [] { return eng::Ref<BaseScreen>(eng::make<ScreenMiniGameZadAzIr>()); });
}
void ControllMiniGame::_showBacay() {
    openKind(ConfigGameCode::SLOT_BACAY,
             [] { return eng::Ref<BaseScreen>(eng::make<ScreenMiniGameSlotBaCayTamba>()); });
}
void ControllMiniGame::_showPoker() {
    openKind(ConfigGameCode::SLOT_POKER,
             [] { return eng::Ref<BaseScreen>(eng::make<ScreenMiniGameSlotPokerTamba>()); });
}
void ControllMiniGame::_showSlotX2() {
    openKind(ConfigGameCode::SLOT_X2, [this] {
        auto window = eng::make<ScreenMiniGameSlotX2Tamba>();
        // Attached inside the maker, so each new X2 window gets the listener before it is shown.
        listen(*window, ScreenMiniGameSlotX2Tamba::HELP, &ControllMiniGame::toggleX2Help);
        return eng::Ref<BaseScreen>(window);
    });
}
// The one game opened as not draggable: it gets no touch handler, so touching it neither lifts it
// nor raises ktOnMiniGame, and a release over it can fold the menu.
void ControllMiniGame::_showVongQuay() {
    openKind(
        ConfigGameCode::VONG_QUAY_VIZ, [] { return eng::Ref<BaseScreen>(eng::make<ScreenMiniGameVongquayTamba>()); },
        false);
}

// The same event opens and closes the overlay, with x2Help_ telling which is due. Without an open
// X2 window nothing is shown, because the overlay has to lie under one.
void ControllMiniGame::toggleX2Help() {
    if (x2Help_) return removeX2Help();
    auto* x2 = window(ConfigGameCode::SLOT_X2);
    if (!x2) return;
    x2Help_ = addChild<SlotX2Help>();
    listen(*x2Help_, CLOSE, [this](const eng::Event&) { removeX2Help(); });
    // The overlay lies under the window and the floating button.
    addChild(eng::Ref<eng::Node>(x2));
    addChild(btnMiniMenu);
}

void ControllMiniGame::removeX2Help() {
    if (!x2Help_) return;
    // Emptied before the removal, so a second call arriving meanwhile finds nothing left to do.
    eng::Ref<SlotX2Help> help = std::move(x2Help_);
    removeChild(help.get());
}

} // namespace game
