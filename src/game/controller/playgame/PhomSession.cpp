/*
 * Turns a pushed Phỏm session object, and the money push for an eat, into typed values. `read`
 * fills the session member by member, passing card lists and player keys through `SessionFields`
 * and meld lists through `comboList`. Members whose absence matters are type-checked first and
 * stay unset otherwise, while the rest fall back to an empty value. `cardsOf` then looks a player
 * up in the per-player lists that `read` built.
 */
#include "game/controller/playgame/PhomSession.h"

namespace game {

namespace {

// Pairs are appended in the order the members are visited, without sorting or merging. A key such
// as "12x" is skipped together with its cards.
PhomPlayerCards playerCards(eng::JsonView map) {
    PhomPlayerCards out;
    map.forEachMember([&](std::string_view key, eng::JsonView cards) {
        if (auto id = SessionFields::idKey(key)) out.emplace_back(*id, SessionFields::cardList(cards));
    });
    return out;
}

std::vector<PhomComboIds> comboList(eng::JsonView list) {
    std::vector<PhomComboIds> out;
    list.forEach([&](eng::JsonView combo) { out.push_back(SessionFields::cardList(combo)); });
    return out;
}

} // namespace

PhomSession PhomSession::read(eng::JsonView data) {
    PhomSession s;
    s.phase = data["phase"].str();
    // Accepts the id as a number or as a string. Without this check a push that names no turn
    // player would read like one that names a player with id 0.
    if (data["turnPlayerId"].isNumber() || data["turnPlayerId"].isString()) s.turnPlayerId = data["turnPlayerId"].i64();
    s.turnRemainingTime = data["turnRemainingTime"].num();
    if (data["player_ids"].isArray()) s.player_ids = SessionFields::idList(data["player_ids"]);
    if (data["mapPlayerIdToHand"].isObject()) s.mapPlayerIdToHand = playerCards(data["mapPlayerIdToHand"]);
    s.mapPlayerIdToPoppedCards = playerCards(data["mapPlayerIdToPoppedCards"]);
    if (data["poppedCard"].isString()) s.poppedCard = data["poppedCard"].str();
    s.mapPlayerIdToLocks = playerCards(data["mapPlayerIdToLocks"]);
    if (data["mapPlayerIdToShowedCombos"].isObject()) {
        // Engaged before the loop, so that an empty object gives a present but empty list,
        // distinct from a missing member.
        s.mapPlayerIdToShowedCombos.emplace();
        data["mapPlayerIdToShowedCombos"].forEachMember([&](std::string_view key, eng::JsonView combos) {
            if (auto id = SessionFields::idKey(key)) s.mapPlayerIdToShowedCombos->emplace_back(*id, comboList(combos));
        });
    }
    s.clientShowedCombos = comboList(data["clientShowedCombos"]);
    if (data["mapPlayerIdToHungCards"].isObject())
        s.mapPlayerIdToHungCards = playerCards(data["mapPlayerIdToHungCards"]);
    if (data["deckLen"].isNumber() || data["deckLen"].isString()) s.deckLen = data["deckLen"].i32();
    s.isEaten = data["isEaten"].boolean();
    s.drawnCard = data["drawnCard"].str();
    if (data["results"].isArray()) {
        // Also engaged first: an empty array still counts as results being present, which marks
        // the end of the match.
        s.results.emplace();
        data["results"].forEach([&](eng::JsonView r) {
            s.results->push_back({r["id"].i64(), r["FinishedMoney"].i64(), r["EndMatchWinningMoney"].i64()});
        });
    }
    s.isSomeoneHas9FullCombos = data["isSomeoneHas9FullCombos"].boolean();
    s.isSomeoneHas10FullCombos = data["isSomeoneHas10FullCombos"].boolean();
    s.isNoDrawsWin = data["isNoDrawsWin"].boolean();
    s.instantWinHand = comboList(data["instantWinHand"]);
    return s;
}

// A linear scan that returns the first entry for the id. The pointer leads into `map`, so it must
// not outlive that list or be used after the list changes.
const CardIds* PhomSession::cardsOf(const PhomPlayerCards& map, std::int64_t id) {
    for (const auto& [player, cards] : map)
        if (player == id) return &cards;
    return nullptr;
}

PhomEatPayment PhomEatPayment::read(eng::JsonView data) {
    PhomEatPayment out;
    data.forEachMember([&](std::string_view key, eng::JsonView amount) {
        if (auto id = SessionFields::idKey(key)) out.amounts.emplace_back(*id, amount.i64());
    });
    return out;
}

} // namespace game
