#pragma once

#include "engine/core/Json.h"

namespace game {

/// Reads the player's own agency entry of a "GetMyAgencyInfo" reply ("172") into the bank fields
/// of the player, then writes the player back ("change_info_player").
class GetBankInfo {
public:
    /// Without an entry (the player is no agent) nothing changes and nothing is pushed.
    static void begin(eng::JsonView entry);
    /// The entry of the reply's data that is keyed by the player's own id.
    static eng::JsonView entryOf(eng::JsonView replyData);
};

} // namespace game
