/*
 * Reads the round messages of the dice game and the delimited texts inside them. piece and pieces
 * split a text without copying it, and wholeNumber accepts a part only when all of it is a number;
 * historyEntry and session are built on these three. ZurAvoRound::read gathers one message into a
 * struct, leaving optional fields empty where the message has nothing usable, and borrows the dice
 * reader of VevIdoRecords.
 */
#include "game/controller/game/minigame/ZurAvoRecords.h"

#include "game/controller/game/minigame/VevIdoRecords.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace game {

namespace {
/// A decimal integer that fills the whole text.
std::optional<std::int64_t> wholeNumber(std::string_view text) {
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, value);
    // Trailing characters are refused because at must reach end. A number too large for 64 bits
    // comes back as an error and is refused as well.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

// Returns the part at a zero-based index by cutting earlier parts off the front: for "5|2|6" and
// index 1 it drops "5|" and returns "2". The result points into the caller's text, which must
// outlive it. A missing part and an empty one both come back empty.
std::string_view piece(std::string_view text, std::size_t index, char bar) {
    for (std::size_t i = 0; i < index; ++i) {
        const auto at = text.find(bar);
        if (at == std::string_view::npos) return {};
        text.remove_prefix(at + 1);
    }
    return text.substr(0, text.find(bar));
}

// Counts the bars and adds one, so an empty text still has one piece.
std::size_t pieces(std::string_view text, char bar) {
    return std::size_t(std::count(text.begin(), text.end(), bar)) + 1;
}
} // namespace

std::optional<int> ZurAvoRecords::indexOfSelection(std::string_view selection) {
    const auto it = std::find(SELECTIONS.begin(), SELECTIONS.end(), selection);
    if (it == SELECTIONS.end()) return std::nullopt;
    return int(it - SELECTIONS.begin());
}

std::optional<ZurAvoDice> ZurAvoRecords::historyEntry(eng::JsonView entry) {
    if (!entry.isString()) return std::nullopt;
    const std::string text = entry.str();
    if (pieces(text, '|') < 3) return std::nullopt;
    ZurAvoDice dice{};
    for (std::size_t i = 0; i < dice.size(); ++i) {
        const auto face = wholeNumber(piece(text, i, '|'));
        // Checked as a 64-bit value, so a huge number cannot turn into a valid face through the
        // cast below.
        if (!face || *face < 1 || *face > kFaces) return std::nullopt;
        dice[i] = int(*face);
    }
    return dice;
}

std::vector<ZurAvoDice> ZurAvoRecords::historyList(eng::JsonView entries) {
    std::vector<ZurAvoDice> out;
    entries.forEach([&](eng::JsonView entry) {
        if (auto dice = historyEntry(entry)) out.push_back(*dice);
    });
    return out;
}

std::optional<std::int64_t> ZurAvoRecords::session(eng::JsonView matchId) {
    if (!matchId.isString()) return std::nullopt;
    const std::string id = matchId.str();
    if (pieces(id, '_') < 2) return std::nullopt;
    // Sessions count up from 0; a negative piece is no session (and the label of the round before
    // the lowest one would not even be a number).
    const auto number = wholeNumber(piece(id, 1, '_'));
    if (!number || *number < 0) return std::nullopt;
    return number;
}

ZurAvoRound ZurAvoRound::read(eng::JsonView data) {
    ZurAvoRound r;
    if (data["phase"].isString()) r.phase = data["phase"].str();
    // A negative remaining time is raised to 0.
    r.remainingBetDuration = std::max<std::int64_t>(0, data["remainingBetDuration"].i64());
    // The dice are read as Ror Ere reads its own: three whole numbers 1 to 6.
    r.shakingResult = VevIdoRecords::dice(data["shakingResult"]);
    r.myEndMatchWinningMoney = data["myEndMatchWinningMoney"].i64();
    // k is the zero-based array slot and n the one-based number in the keys, so "moneyOn1" lands
    // in moneyOn[0].
    for (std::size_t k = 0; k < std::size_t(ZurAvoRecords::kFaces); ++k) {
        const std::string n = std::to_string(k + 1);
        if (data.has("moneyOn" + n)) r.moneyOn[k] = data["moneyOn" + n].i64();
        // Outside counts: their sum stops at the largest count rather than overflowing.
        const std::int64_t count = std::max<std::int64_t>(0, data["NOPlayersOn" + n].i64());
        // The test subtracts from the maximum instead of adding first, because signed overflow is
        // undefined. It holds as long as neither value is negative, which the clamp above and the
        // start at 0 ensure.
        r.players = count > std::numeric_limits<std::int64_t>::max() - r.players
                        ? std::numeric_limits<std::int64_t>::max()
                        : r.players + count;
    }
    eng::JsonView bets = data["myBetInfo"];
    bets.forEachMember([&](std::string_view key, eng::JsonView value) {
        // Keys that are no selection id are passed over, and faces without a key keep an empty
        // stake.
        if (auto index = ZurAvoRecords::indexOfSelection(key)) r.myBet[std::size_t(*index)] = value.i64();
    });
    r.session = ZurAvoRecords::session(data["matchId"]);
    if (data["vevidoHistory"].isArray()) r.history = data["vevidoHistory"].raw();
    return r;
}

} // namespace game
