#pragma once

#include "engine/core/Json.h"
#include "game/controller/logic/PhomMelds.h"
#include "game/controller/playgame/SessionFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

/// Card lists by player id, in the order the server lists the players.
using PhomPlayerCards = std::vector<std::pair<std::int64_t, CardIds>>;

/// One player's line of the settlement of a Phỏm match.
struct PhomResult {
    std::int64_t id = 0;
    /// The balance after the match, in the room's currency.
    std::int64_t FinishedMoney = 0;
    /// Won in the match, negative for a loss.
    std::int64_t EndMatchWinningMoney = 0;
};

/// The state of a running Phỏm match as the server pushes it ("change_game_session" and the session
/// of a join reply). Every member may be missing: an optional one is used only when present, and a
/// missing list is empty. Entries keyed by something other than a player id are dropped.
struct PhomSession {
    /// The phase of the turn player's turn ("phase_draw_or_eat", "phase_pop", ...).
    std::string phase;
    std::optional<std::int64_t> turnPlayerId;
    /// Seconds left in the turn, as the server gives them.
    double turnRemainingTime = 0;
    std::optional<std::vector<std::int64_t>> player_ids;
    /// The own hand at the deal; every hand's remaining cards at the results.
    std::optional<PhomPlayerCards> mapPlayerIdToHand;
    /// Each player's discards, oldest first.
    PhomPlayerCards mapPlayerIdToPoppedCards;
    std::optional<std::string> poppedCard;
    /// The cards each player has eaten.
    PhomPlayerCards mapPlayerIdToLocks;
    /// The melds each player has laid down, with the cards hung on them.
    std::optional<PhomShownCombos> mapPlayerIdToShowedCombos;
    /// The melds the turn player has just laid down.
    std::vector<PhomComboIds> clientShowedCombos;
    std::optional<PhomPlayerCards> mapPlayerIdToHungCards;
    std::optional<int> deckLen;
    bool isEaten = false;
    /// The card just drawn, for the player who drew it; "" otherwise.
    std::string drawnCard;
    /// Present when the match is over.
    std::optional<std::vector<PhomResult>> results;
    bool isSomeoneHas9FullCombos = false;
    bool isSomeoneHas10FullCombos = false;
    bool isNoDrawsWin = false;
    std::vector<PhomComboIds> instantWinHand;

    static PhomSession read(eng::JsonView data);
    /// The cards listed for a player, or null.
    static const CardIds* cardsOf(const PhomPlayerCards& map, std::int64_t id);
};

/// "PhomNotifyMoneyEatCard": the amount each player's balance takes for an eat, by player id.
struct PhomEatPayment {
    std::vector<std::pair<std::int64_t, std::int64_t>> amounts;
    static PhomEatPayment read(eng::JsonView data);
};

} // namespace game
