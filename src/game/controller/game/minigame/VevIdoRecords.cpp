/*
 * Turns the JSON of match messages into plain values. VevIdoMatch::read takes a message's data and
 * the player's id, hands the dice and the match id to VevIdoRecords, and keeps the history and
 * chat arrays raw. The two list readers later turn such arrays into records by passing each
 * element to the single-record reader and dropping what comes back empty. No state is kept between
 * calls.
 */
#include "game/controller/game/minigame/VevIdoRecords.h"

#include <charconv>

namespace game {

namespace {

/// A whole number 1 to 6 written in decimal digits alone.
std::optional<int> face(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that is no digit, so ptr must reach end: "3x" parses
    // as 3 but leaves ptr short and is refused. A piece emptied by a doubled blank fails here too.
    if (ec != std::errc() || ptr != end || text.empty() || value < 1 || value > 6) return std::nullopt;
    return value;
}

} // namespace

std::optional<VevIdoHistoryRecord> VevIdoRecords::history(eng::JsonView record) {
    if (!record.isString()) return std::nullopt;
    const std::string text = record.str();
    const auto bar = text.find('|');
    if (bar == std::string::npos) return std::nullopt;
    std::string dice = text.substr(bar + 1);
    // The first "[" and the first "]" go, wherever they stand.
    if (auto open = dice.find('['); open != std::string::npos) dice.erase(open, 1);
    if (auto close = dice.find(']'); close != std::string::npos) dice.erase(close, 1);
    VevIdoHistoryRecord out;
    // Any other text before the bar, even an empty one, counts as Tai, so an unknown side does not
    // drop the record.
    out.side = std::string_view(text).substr(0, bar) == XIU ? VevIdoSide::Xiu : VevIdoSide::Tai;
    std::size_t from = 0;
    for (int i = 0; i < 3; ++i) {
        const auto blank = dice.find(' ', from);
        const bool last = i == 2;
        // The first two pieces must be followed by a blank and the third must not. "1 2" fails at
        // i = 1 for want of a blank, and "1 2 3 4" or a trailing blank fails at i = 2. It also
        // ensures that blank is a real position wherever it is used below.
        if (last != (blank == std::string::npos)) return std::nullopt;
        auto value = face(std::string_view(dice).substr(from, last ? std::string::npos : blank - from));
        if (!value) return std::nullopt;
        out.dice[std::size_t(i)] = *value;
        from = blank + 1;
    }
    return out;
}

std::vector<VevIdoHistoryRecord> VevIdoRecords::historyList(eng::JsonView records) {
    std::vector<VevIdoHistoryRecord> out;
    records.forEach([&](eng::JsonView record) {
        if (auto read = history(record)) out.push_back(*read);
    });
    return out;
}

std::optional<VevIdoChatLine> VevIdoRecords::chat(eng::JsonView record) {
    if (!record.isString()) return std::nullopt;
    const std::string text = record.str();
    const auto bar = text.find('|');
    if (bar == std::string::npos) return std::nullopt;
    // Searching from bar + 1 keeps the first bar out. For "An|hello|7" the bars stand at 2 and 8,
    // so the message is the 5 characters from 3; with no second bar it runs to the end.
    const auto second = text.find('|', bar + 1);
    return VevIdoChatLine{text.substr(0, bar),
                          text.substr(bar + 1, second == std::string::npos ? std::string::npos : second - bar - 1)};
}

std::vector<VevIdoChatLine> VevIdoRecords::chatList(eng::JsonView records) {
    std::vector<VevIdoChatLine> out;
    records.forEach([&](eng::JsonView record) {
        if (auto line = chat(record)) out.push_back(*line);
    });
    return out;
}

std::optional<std::array<int, 3>> VevIdoRecords::dice(eng::JsonView faces) {
    if (!faces.isArray() || faces.size() != 3) return std::nullopt;
    std::array<int, 3> out{};
    for (std::size_t i = 0; i < 3; ++i) {
        eng::JsonView f = faces[i];
        // Whole numbers only: 2.5 or "x" is no face.
        if (!f.isNumber() || f.num() != double(f.i64())) return std::nullopt;
        // The range is checked on the 64-bit value, before the narrowing to int below.
        if (f.i64() < 1 || f.i64() > 6) return std::nullopt;
        out[i] = int(f.i64());
    }
    return out;
}

std::optional<std::string> VevIdoRecords::matchNumber(eng::JsonView matchId) {
    // A bare number passes this test but has no "_" in its text, so the loop below refuses it.
    if (!matchId.isString() && !matchId.isNumber()) return std::nullopt;
    const std::string id = matchId.str();
    std::size_t from = 0;
    for (int part = 0; part < 2; ++part) {
        const auto bar = id.find('_', from);
        if (bar == std::string::npos) return std::nullopt;
        from = bar + 1;
    }
    // For "a_b_77_c", from is 4 and the next "_" is at 6, which gives "77". Without a further "_"
    // the count is huge and substr cuts it at the end of the text.
    std::string number = id.substr(from, id.find('_', from) - from);
    if (number.empty()) return std::nullopt;
    return number;
}

VevIdoMatch VevIdoMatch::read(eng::JsonView data, std::int64_t playerId) {
    VevIdoMatch m;
    m.phase = data["phase"].isString() ? data["phase"].str() : std::string();
    m.remainingBetDuration = data["remainingBetDuration"].i64();
    m.shakingResult = VevIdoRecords::dice(data["shakingResult"]);
    m.myEndMatchWinningMoney = data["myEndMatchWinningMoney"].i64();
    m.playersTai = data["NOPlayersOnTai"].i64();
    m.playersXiu = data["NOPlayersOnXiu"].i64();
    m.moneyTai = data["moneyOnTai"].i64();
    m.moneyXiu = data["moneyOnXiu"].i64();
    eng::JsonView bets = data["myBetInfo"];
    if (bets.isObject()) {
        eng::JsonView own = bets[std::to_string(playerId)];
        // An object under the player's id wins even when it names neither side; both bets then
        // stay absent and the flat shape is not consulted.
        eng::JsonView shape = own.isObject() ? own : bets;
        // Testing for the key first keeps a bet of 0 that was sent apart from a bet that was not
        // sent.
        if (shape.has(VevIdoRecords::TAI)) m.myBetTai = shape[VevIdoRecords::TAI].i64();
        if (shape.has(VevIdoRecords::XIU)) m.myBetXiu = shape[VevIdoRecords::XIU].i64();
    }
    if (data["vevidoHistory"].isArray()) m.history = data["vevidoHistory"].raw();
    m.matchNumber = VevIdoRecords::matchNumber(data["matchId"]);
    if (data["ChatHistory"].isArray()) m.chat = data["ChatHistory"].raw();
    return m;
}

} // namespace game
