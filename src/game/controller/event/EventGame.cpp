/*
 * Puts events on the bus, either under their own name with a debug line, or wrapped with their
 * type under one shared name.
 */
#include "game/controller/event/EventGame.h"

#include "game/log/Console.h"

namespace game {

void EventGame::PushEvent(std::string_view type, eng::Json data) {
    Console::debug("PushEvent : " + std::string(type));
    dispatch(type, std::move(data));
}

void EventGame::sendData(std::string_view type, eng::Json data) {
    eng::Json wrapped = eng::Json::object();
    wrapped["type"] = std::string(type);
    wrapped["data"] = std::move(data);
    dispatch(CHANGE_DATA_SCREEN, std::move(wrapped));
}

} // namespace game
