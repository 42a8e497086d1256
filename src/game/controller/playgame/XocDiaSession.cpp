/*
 * Turns the pushed JSON of one hand into typed records, and tells which doors an outcome wins. The
 * session reader walks the message once and uses optionals to keep "not sent" apart from "sent but
 * empty". Stakes go through one helper for both of their lists, so the two read alike. The two
 * outcome functions search the same constant table, which keeps parity and winning doors in
 * agreement. No state is kept between calls.
 */
#include "game/controller/playgame/XocDiaSession.h"

#include "game/controller/playgame/SessionFields.h"

#include <array>

namespace game {

namespace {

/// Whether a field counts as given: not missing, null, 0, false or "".
bool givenField(eng::JsonView v) {
    if (!v.exists()) return false;
    if (v.isBool()) return v.boolean();
    if (v.isNumber()) return v.num() != 0;
    if (v.isString()) return !v.str().empty();
    return true;
}

std::optional<std::vector<XocDiaStakes>> readStakes(eng::JsonView all) {
    if (!all.isObject()) return std::nullopt;
    std::vector<XocDiaStakes> out;
    all.forEachMember([&](std::string_view key, eng::JsonView bets) {
        auto id = SessionFields::idKey(key);
        // A key that gives no id drops that member alone; the other players' stakes are still
        // read.
        if (!id) return;
        XocDiaStakes line{*id, {}};
        // The door index links a slot of `bets` to the selection name at the same index of
        // kSelections, so both must keep one order.
        for (std::size_t door = 0; door < BetDataPlayer::kDoors; ++door)
            line.bets.at(door) = bets[BetDataPlayer::kSelections[door]].i64();
        out.push_back(line);
    });
    return out;
}

struct Outcome {
    std::string_view name;
    std::string_view countDoor; // "" for two red
    bool even;
};
constexpr std::array<Outcome, 5> kXocDiaOutcomes = {{
    {"OUTCOME_0_RED", "SELECTION_0_RED", true},
    {"OUTCOME_1_RED", "SELECTION_1_RED", false},
    {"OUTCOME_2_RED", "", true},
    {"OUTCOME_3_RED", "SELECTION_3_RED", false},
    {"OUTCOME_4_RED", "SELECTION_4_RED", true},
}};

} // namespace

XocDiaSession XocDiaSession::read(eng::JsonView data) {
    XocDiaSession s;
    s.phase = data["phase"].str();
    // Text and number are both accepted here; any other type leaves the optional unset.
    if (data["matchId"].isString() || data["matchId"].isNumber()) s.matchId = data["matchId"].str();
    if (data["hostPlayerId"].isNumber() || data["hostPlayerId"].isString()) s.hostPlayerId = data["hostPlayerId"].i64();
    if (data["acceptedMap"].isObject()) {
        // Created before the loop, so an object without members gives an empty map and not an
        // absent one.
        s.acceptedMap.emplace();
        data["acceptedMap"].forEachMember(
            [&](std::string_view key, eng::JsonView amount) { (*s.acceptedMap)[std::string(key)] = amount.i64(); });
    }
    if (givenField(data["hostAcceptEvenOrOdd"])) s.hostAcceptEvenOrOdd = data["hostAcceptEvenOrOdd"].str();
    s.betInfo = readStakes(data["betInfo"]);
    s.betInfoBalanced = readStakes(data["betInfoBalanced"]);
    if (data["players_data"].isArray()) {
        s.players_data.emplace();
        data["players_data"].forEach([&](eng::JsonView p) {
            s.players_data->push_back({p["id"].i64(), p["money"].i64()});
        });
    }
    data["results"].forEach([&](eng::JsonView r) {
        s.results.push_back({r["id"].i64(), r["FinishedMoney"].i64(), r["EndMatchWinningMoney"].i64()});
    });
    if (givenField(data["shakingResult"])) s.shakingResult = data["shakingResult"].str();
    if (eng::JsonView h = data["outcomeHistory"]; h.isObject()) {
        s.outcomeHistory.emplace();
        s.outcomeHistory->MaxLen = h["MaxLen"].i32();
        h["Elements"].forEach([&](eng::JsonView e) { s.outcomeHistory->Elements.push_back(e.str()); });
    }
    data["register_leave_ids"].forEach([&](eng::JsonView id) { s.register_leave_ids.push_back(id.i64()); });
    return s;
}

XocDiaAboutToStart XocDiaAboutToStart::read(eng::JsonView data) { return {data["seconds"].num()}; }

bool xocDiaEven(std::string_view outcome) {
    // An unknown name ends in false, the same answer as for an odd outcome, so false alone does
    // not prove that the outcome is a known one.
    for (const Outcome& o : kXocDiaOutcomes)
        if (o.name == outcome) return o.even;
    return false;
}

std::vector<std::string_view> xocDiaWinningDoors(std::string_view outcome) {
    for (const Outcome& o : kXocDiaOutcomes) {
        if (o.name != outcome) continue;
        std::vector<std::string_view> doors;
        // The count door comes first, then parity: "OUTCOME_3_RED" gives SELECTION_3_RED and
        // SELECTION_ODD, while "OUTCOME_2_RED" gives SELECTION_EVEN alone. The views point at
        // string literals, so they stay valid after the call.
        if (!o.countDoor.empty()) doors.push_back(o.countDoor);
        doors.push_back(o.even ? "SELECTION_EVEN" : "SELECTION_ODD");
        return doors;
    }
    return {};
}

} // namespace game
