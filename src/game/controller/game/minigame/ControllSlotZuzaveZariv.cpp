/*
 * Relays two messages peculiar to this game to the bus, under the same method or call id they
 * arrived with, while stakes and spins stay with the base controller.
 */
#include "game/controller/game/minigame/ControllSlotZuzaveZariv.h"

#include "game/Config/ConfigRequest.h"
#include "game/Config/ConfigRequestServer.h"
#include "game/controller/event/EventGame.h"

namespace game {

ControllSlotZuzaveZariv::ControllSlotZuzaveZariv() : ControllSlot20(SlotFamily::zuzaveZariv()) {}

void ControllSlotZuzaveZariv::onPush(std::string_view method, eng::JsonView data) {
    if (method == ConfigRequestServer::SLOT_ACP_GIVE_A_PIECE) EventGame::getInstall().sendData(method, data.raw());
}

void ControllSlotZuzaveZariv::onReply(std::string_view callId, bool ok, eng::JsonView data) {
    if (callId != ConfigRequest::REQUEST_EVENT_COLLECTING_PIECES_INFO) return;
    // A refusal travels as an empty Json under the same event type.
    EventGame::getInstall().sendData(callId, ok ? data.raw() : eng::Json());
}

} // namespace game
