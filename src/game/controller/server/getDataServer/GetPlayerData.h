#pragma once

#include "engine/core/Json.h"

namespace game {

/// Reads a player record (reply "5" or the push "player_data_change") into the current player, then
/// writes the player back so that "change_info_player" goes out. A balance or id that the record
/// lacks, or sends as something that is not a number, keeps its previous value.
class GetPlayerData {
public:
    static void begin(eng::JsonView data);
};

} // namespace game
