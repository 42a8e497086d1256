/*
 * Builds a background with five item buttons, each dispatching its own event string when
 * triggered, and keeps a free-spin badge over the wheel item. The badge starts hidden and changes
 * when TIMER_FREE_WHEEL arrives, an event the screen subscribes to in _addToStage. The handler
 * reads the remaining time from mainData, so the event only says when to look again.
 */
#include "game/view/minimenu/ScreenMiniMenu.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/SlotRequests.h"
#include "game/model/MainData.h"

#include <string>

namespace game {

namespace {
constexpr eng::Point kBadgeOffset{25, -25};
}

ScreenMiniMenu::ScreenMiniMenu() {
    addChild<eng::Image>(getTexture("HomeBgMiniGame"));
    addItem("HomeMiniGameVevIdo", {156, 30}, TAI_XIU);
    addItem("HomeMiniGameZurAvo", {36, 30}, BAU_CUA_CA);
    addItem("HomeMiniGame3Cay", {9, 115}, BA_CAY);
    addItem("HomeMiniGamePoker", {195, 115}, POKER);
    btnVongQuay = addItem("HomeMiniGameVongQuay", {102, 193}, VONG_QUAY, true);
    // The badge sits where the item's icon would, moved 25 right and 25 up from its centre.
    wheelBadge = addChild<eng::Image>(getTexture("HomeBtnNew"));
    // The pivot is set before the position because the position is worked out for the badge's
    // middle: with a button 80 wide at x 102, it is 102 + 40 + 25 = 167.
    wheelBadge->alignPivot();
    wheelBadge->setPosition(btnVongQuay->x() + btnVongQuay->width() / 2 + kBadgeOffset.x,
                            btnVongQuay->y() + btnVongQuay->height() / 2 + kBadgeOffset.y);
    // The badge lies over the button and would otherwise catch taps meant for it.
    wheelBadge->setTouchable(false);
    wheelBadge->setVisible(false);
}

ScreenMiniMenu::~ScreenMiniMenu() = default;

eng::Ref<eng::Button> ScreenMiniMenu::addItem(std::string_view skin, eng::Point at, std::string_view event,
                                              bool wheel) {
    auto item = addChild<eng::Button>(eng::make<eng::Image>(getTexture(skin)));
    item->setPosition(at);
    // The handler outlives this call, so it captures an owned copy; a captured view would depend
    // on the caller's storage.
    const std::string type(event);
    item->onTriggered([this, type, wheel] {
        // The free-spin state comes back as a push that the link applies itself.
        if (wheel) ClientToServer::getInstall().senData(SendWheel2GetHistory::begin());
        mainData.playSound("button_click");
        dispatch(type);
    });
    return item;
}

void ScreenMiniMenu::_addToStage() {
    listen(EventGame::getInstall(), EventGame::TIMER_FREE_WHEEL, &ScreenMiniMenu::_timerFreeWheel);
}

void ScreenMiniMenu::_timerFreeWheel() {
    // Exactly 0 counts as ready, and a positive remainder hides the badge again.
    wheelBadge->setVisible(mainData.remainingDurationToGetFreeSpinInseconds() <= 0);
}

void ScreenMiniMenu::hideNoti() { wheelBadge->setVisible(false); }

bool ScreenMiniMenu::wheelBadgeShown() const { return wheelBadge->visible(); }

} // namespace game
