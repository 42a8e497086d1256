/*
 * Compares a player record with the state in MainData, read afresh at each call, so the answers
 * follow the current room and player.
 */
#include "game/view/play/SeatView.h"

#include "game/model/MainData.h"
#include "game/model/RoomCurrency.h"

namespace game {

std::int64_t roomMoney(const PlayerRoom& record) {
    const auto& room = MainData::getInstall().currentRoomData;
    return roomBalance(record, room ? room->currency_type : "");
}

bool isOwnRecord(const PlayerRoom& record) { return record.id == MainData::getInstall().player().player_id; }

} // namespace game
