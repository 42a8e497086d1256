#pragma once

#include "game/controller/game/minigame/SlotFamily.h"

#include "engine/core/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// The card mini slots as slot families: Ba Cây ("slotbacay"), Poker ("slotpoker") and X2 ("slotxxx").
/// They choose a stake and spin but have no lines; their jackpot is named by the whole stake.
struct CardSlotFamilies {
    static const SlotFamily& bacay();
    static const SlotFamily& poker();
    static const SlotFamily& slotxxx();
    /// The stakes when the server's lists have none for a game.
    static const std::vector<std::int64_t> defaultStakes;
    /// The game's list of the server's stake lists: its positive whole entries, or the default when
    /// the game has no list of its own (X2), or the list is missing, empty or holds no stake.
    [[nodiscard]] static std::vector<std::int64_t> stakesOf(const SlotFamily& family, eng::JsonView lists);
    /// The prefix followed by the money per line in decimal digits.
    [[nodiscard]] static std::string jackpotCode(const SlotFamily& family, std::int64_t moneyPerLine) {
        return std::string(family.jackpotPrefix) + std::to_string(moneyPerLine);
    }
};

} // namespace game
