#pragma once

#include "game/view/DialogLoadingMini.h"
#include "game/view/slotgame/slottop/SlotTopPlayer.h"

#include <string_view>

namespace game {

/// The biggest recent wins of the Zezuz Azi slot ("top_slot_hk") or the player's own recent spins
/// (any other type): the slot top-and-history list under this game's title, with the rows
/// `SlotHKItemTop` and `SlotHKItemHistory`.
class SlotHKTopGame final : public SlotTopPlayer {
public:
    static constexpr std::string_view TOP = "top_slot_hk";
    static constexpr std::string_view HISTORY = "history_slot_hk";

    explicit SlotHKTopGame(std::string_view type) : SlotTopPlayer(type == TOP ? TOP_ZEZUZAZI : HISTORY_ZEZUZAZI) {}
};

} // namespace game
