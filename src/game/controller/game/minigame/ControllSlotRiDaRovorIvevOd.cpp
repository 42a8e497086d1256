/*
 * Adds a bonus round to the shared 20-line controller through its hooks. A push starts or ends the
 * bonus, and the flag set at its end makes later results take the delayed path until the next spin
 * or until the screen goes. Both delays go through one helper, whose list of pending timers lets
 * leaving the stage cancel them.
 */
#include "game/controller/game/minigame/ControllSlotRiDaRovorIvevOd.h"

#include "game/Config/ConfigRequestServer.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/game/minigame/SlotBonusPick.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/SlotRequests.h"
#include "game/view/ControllScreenDialog.h"

#include <algorithm>

namespace game {

ControllSlotRiDaRovorIvevOd::ControllSlotRiDaRovorIvevOd() : ControllSlot20(SlotFamily::riDaRovorIvevOd()) {}

void ControllSlotRiDaRovorIvevOd::_addToStage() {
    ControllSlot20::_addToStage();
    listen(EventGame::getInstall(), EventGame::Slotax1to5Choose, &ControllSlotRiDaRovorIvevOd::choose);
}

void ControllSlotRiDaRovorIvevOd::_removeFromStage() {
    ControllSlot20::_removeFromStage();
    unlisten(EventGame::getInstall(), EventGame::Slotax1to5Choose, &ControllSlotRiDaRovorIvevOd::choose);
    // Neither a pick over the home screen nor a result for reels that are gone.
    for (eng::TimerId id : waits_) cancelTimer(id);
    // A cancelled timer never reaches its own erase, so the list is emptied here.
    waits_.clear();
    ktEndMiniGame_ = false;
}

void ControllSlotRiDaRovorIvevOd::wait(eng::Millis ms, std::function<void()> fn) {
    // The id is known only once after() returns, yet the callback needs it, so both share one heap
    // cell that is filled afterwards.
    auto id = std::make_shared<eng::TimerId>(0);
    *id = after(ms, [this, id, fn = std::move(fn)] {
        // The id leaves the list before fn runs, so the list holds pending timers only, even if fn
        // leads to the screen being removed.
        std::erase(waits_, *id);
        fn();
    });
    waits_.push_back(*id);
}

void ControllSlotRiDaRovorIvevOd::spinHK(const eng::Event& event) {
    ktEndMiniGame_ = false;
    ControllSlot20::spinHK(event);
}

void ControllSlotRiDaRovorIvevOd::choose() { clientToServer.senData(SendSlotax1to5Choose::begin()); }

void ControllSlotRiDaRovorIvevOd::forwardResult(eng::JsonView data) {
    if (!ktEndMiniGame_) return ControllSlot20::forwardResult(data);
    // The raw value is captured, not the view, and a fresh view is made over it when the timer
    // fires.
    wait(HELD_AFTER_BONUS, [this, held = data.raw()] { ControllSlot20::forwardResult(eng::JsonView(held)); });
}

void ControllSlotRiDaRovorIvevOd::onPush(std::string_view method, eng::JsonView data) {
    if (method != ConfigRequestServer::AG1_RANDOM_X1TO5_UPDATE_AG_STATUS) return;
    // Only a bonus that says it is not finished starts one; anything else counts as decided.
    if (!SlotBonusPick::finished(data)) {
        wait(BONUS_AFTER, [] { ControllScreenDialog::getInstall().addMiniGameZUVUZ(); });
        return;
    }
    // An unfinished bonus returns above and leaves this flag as it was.
    ktEndMiniGame_ = true;
    EventGame::getInstall().sendData(method, data.raw());
}

} // namespace game
