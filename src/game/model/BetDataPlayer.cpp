/*
 * Links the named stake members with door numbers, so that a wire selection leads to its stake
 * through indexOf and then at.
 */
#include "game/model/BetDataPlayer.h"

namespace game {

std::int64_t& BetDataPlayer::at(std::size_t door) {
    // Must keep the order of kSelections, or stakes land on the wrong door.
    static constexpr std::array<std::int64_t BetDataPlayer::*, kDoors> kMembers = {
        &BetDataPlayer::SELECTION_0_RED, &BetDataPlayer::SELECTION_1_RED, &BetDataPlayer::SELECTION_3_RED,
        &BetDataPlayer::SELECTION_4_RED, &BetDataPlayer::SELECTION_EVEN,  &BetDataPlayer::SELECTION_ODD};
    // An index out of range falls back to door 0, so compare the result of indexOf with kDoors
    // first.
    return this->*kMembers[door < kDoors ? door : 0];
}

std::size_t BetDataPlayer::indexOf(std::string_view selection) {
    for (std::size_t i = 0; i < kDoors; ++i)
        if (kSelections[i] == selection) return i;
    return kDoors;
}

} // namespace game
