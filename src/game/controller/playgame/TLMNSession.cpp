/*
 * Reads the Tiến Lên pushes into typed values: the running or finished hand, the start of a hand
 * and the countdown before it. `TLMNSession::read` does most of the work, with helpers for id
 * lists, card lists, player keys and result lines. Members are handled independently, so one that
 * is missing does not stop the others from being read. `inRound` and `shownCards` answer questions
 * about the lists once they are filled.
 */
#include "game/controller/playgame/TLMNSession.h"

#include <charconv>

namespace game {

namespace {

std::vector<std::int64_t> idList(eng::JsonView list) {
    std::vector<std::int64_t> out;
    list.forEach([&](eng::JsonView id) { out.push_back(id.i64()); });
    return out;
}

/// A member key that names a player id; none for a key that is not a whole number.
std::optional<std::int64_t> idKey(std::string_view key) {
    std::int64_t id = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
    // `from_chars` stops at the first character that does not fit, so the end must be compared
    // too, or "7a" would pass as 7. An empty key and an overflowing number are reported through
    // `ec`.
    if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return id;
}

TLMNResult readResult(eng::JsonView r) {
    TLMNResult out;
    out.id = r["id"].i64();
    out.money = r["money"].i64();
    out.change = r["change"].i64();
    out.rank = r["rank"].i32();
    out.instant_win_type = r["instant_win_type"].str();
    r["card_types_left"].forEach([&](eng::JsonView key) { out.card_types_left.push_back(key.str()); });
    return out;
}

} // namespace

// Keeps the order and any duplicates of the list, which matters for cards given in deal or play
// order.
CardIds readCardIds(eng::JsonView list) {
    CardIds out;
    list.forEach([&](eng::JsonView card) { out.push_back(card.str()); });
    return out;
}

TLMNSession TLMNSession::read(eng::JsonView data) {
    TLMNSession s;
    if (data["matchId"].isString() || data["matchId"].isNumber()) s.matchId = data["matchId"].str();
    s.player_ids_in_round = idList(data["player_ids_in_round"]);
    // An empty array still sets `cards`, so a hand known to be empty differs from a push that says
    // nothing about the hand.
    if (data["cards"].isArray()) s.cards = readCardIds(data["cards"]);
    data["total_card_left"].forEachMember([&](std::string_view key, eng::JsonView count) {
        if (auto id = idKey(key)) s.total_card_left.emplace_back(*id, count.i32());
    });
    s.cards_on_table = readCardIds(data["cards_on_table"]);
    s.owner_id_of_cards_on_table = data["owner_id_of_cards_on_table"].i64();
    if (data["all_moves_of_current_turn"].isArray()) {
        // Set before the plays are added, so an empty array is kept as a present list with no
        // plays.
        s.all_moves_of_current_turn.emplace();
        data["all_moves_of_current_turn"].forEach(
            [&](eng::JsonView move) { s.all_moves_of_current_turn->push_back(readCardIds(move)); });
    }
    // Left unset when the push lacks the member, so that it cannot be mistaken for a turn of
    // player 0.
    if (data["current_player_id_turn"].exists()) s.current_player_id_turn = data["current_player_id_turn"].i64();
    s.turn_counter = data["turn_counter"].i32();
    s.turn_time = data["turn_time"].num();
    data["players_cards"].forEachMember([&](std::string_view key, eng::JsonView hand) {
        if (auto id = idKey(key)) s.players_cards.emplace_back(*id, readCardIds(hand));
    });
    if (eng::JsonView pay = data["result_in_turn"]; pay.size() > 2 && pay.isArray())
        s.result_in_turn = TLMNPayment{pay[1].i64(), pay[2].i64(), pay[3].i64()};
    // Lines stay in the order received. Nothing sorts them by rank, so a reader has to look for
    // rank 0 to find the winner.
    data["results"].forEach([&](eng::JsonView r) { s.results.push_back(readResult(r)); });
    return s;
}

bool TLMNSession::inRound(std::int64_t id) const {
    for (std::int64_t p : player_ids_in_round)
        if (p == id) return true;
    return false;
}

// The pointer refers to a hand inside this session and is valid only while the session lives and
// `players_cards` is unchanged.
const CardIds* TLMNSession::shownCards(std::int64_t id) const {
    for (const auto& [player, hand] : players_cards)
        if (player == id) return &hand;
    return nullptr;
}

// The values are matched to the members by position, so their order must follow the declaration of
// `TLMNStart`.
TLMNStart TLMNStart::read(eng::JsonView data) { return {readCardIds(data["cards"]), idList(data["players_id"])}; }

TLMNAboutToStart TLMNAboutToStart::read(eng::JsonView data) { return {data["seconds"].num()}; }

} // namespace game
