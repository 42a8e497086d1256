#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

using CardIds = std::vector<std::string>;

/// The card identifiers of a list; empty for anything else.
CardIds readCardIds(eng::JsonView list);

/// One player's line of the results of a Tiến Lên hand.
struct TLMNResult {
    std::int64_t id = 0;
    /// The new balance.
    std::int64_t money = 0;
    /// Won (above 0) or lost.
    std::int64_t change = 0;
    /// 0 for the winner.
    int rank = 0;
    /// "" when the hand was not won outright.
    std::string instant_win_type;
    /// Penalty keys of the cards left ("s_2", "qua_cards", ...).
    std::vector<std::string> card_types_left;
};

/// A payment during play: `payer` pays `amount` to `receiver`.
struct TLMNPayment {
    std::int64_t payer = 0;
    std::int64_t amount = 0;
    std::int64_t receiver = 0;
};

/// The state of a running Tiến Lên hand as the server pushes it (change and finish pushes, and the
/// session of a join reply). Every member may be missing; an optional one is used only when present,
/// and a missing list is empty.
struct TLMNSession {
    std::optional<std::string> matchId;
    std::vector<std::int64_t> player_ids_in_round;
    /// The own hand, to rebuild it when the client holds none.
    std::optional<CardIds> cards;
    /// Cards left in each hand, by player id.
    std::vector<std::pair<std::int64_t, int>> total_card_left;
    /// The last play on the felt and who made it (0 for nobody).
    CardIds cards_on_table;
    std::int64_t owner_id_of_cards_on_table = 0;
    /// Every play of the current trick, oldest first; absent when the trick has none yet.
    std::optional<std::vector<CardIds>> all_moves_of_current_turn;
    std::optional<std::int64_t> current_player_id_turn;
    /// Moves so far in the trick; 0 when the player to move leads.
    int turn_counter = 0;
    /// Seconds left in the turn.
    double turn_time = 0;
    /// The hands shown at the end, by player id; an empty list shows nothing.
    std::vector<std::pair<std::int64_t, CardIds>> players_cards;
    std::optional<TLMNPayment> result_in_turn;
    std::vector<TLMNResult> results;

    static TLMNSession read(eng::JsonView data);
    /// Whether `id` takes part in the hand.
    [[nodiscard]] bool inRound(std::int64_t id) const;
    /// The hand shown for a player, or none when `players_cards` does not list it.
    [[nodiscard]] const CardIds* shownCards(std::int64_t id) const;
};

/// "start_game_session": the own 13 cards in deal order and the ids dealt in.
struct TLMNStart {
    CardIds cards;
    std::vector<std::int64_t> players_id;
    static TLMNStart read(eng::JsonView data);
};

/// "about_to_start_game": the seconds until the hand starts.
struct TLMNAboutToStart {
    double seconds = 0;
    static TLMNAboutToStart read(eng::JsonView data);
};

} // namespace game
