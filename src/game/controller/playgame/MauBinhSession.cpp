/*
 * Reads the pushed state of a hand and its results into typed structures, and provides the row and
 * opponent arithmetic used on them. `MauBinhSession::read` is the entry point; it passes each
 * result to `readMauBinhResult`, which reads the arrangement through `MauBinhRows::read`. Slot
 * order (top, middle, bottom) is the convention that `joined` and `split` share, so changing one
 * means changing the other.
 */
#include "game/controller/playgame/MauBinhSession.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::size_t kSessionHandSize = 13, kSessionTopSize = 3, kSessionRowSize = 5;

MauBinhResult readMauBinhResult(eng::JsonView r) {
    MauBinhResult out;
    out.id = r["id"].i64();
    out.white_win_type = r["white_win_type"].str();
    out.result_type = r["result_type"].str();
    out.organized_cards_data = MauBinhRows::read(r["organized_cards_data"]);
    // Each row is an object with one entry per member, and all multipliers go into a single total:
    // 1 and -1 on top, 2 in the middle and 3 at the bottom make 5.
    for (const char* row : {"top", "middle", "bottom"})
        r["compare_data"][row].forEachMember(
            [&](std::string_view, eng::JsonView entry) { out.compareTotal += entry["multiplier"].i64(); });
    // The member keys are dropped, so a stored line does not tell which opponent it belongs to.
    r["compare_data_2"].forEachMember([&](std::string_view, eng::JsonView e) {
        out.compare_data_2.push_back(MauBinhVersus{e["top"].i64(), e["middle"].i64(), e["bottom"].i64(), e["c"].i64(),
                                                   e["la"].i64(), e["a"].i64()});
    });
    out.multiplier = r["multiplier"].i64();
    out.ace_multiplier = r["ace_multiplier"].i64();
    out.money = r["money"].i64();
    return out;
}

} // namespace

CardIds MauBinhRows::joined() const {
    CardIds out = top;
    out.insert(out.end(), middle.begin(), middle.end());
    out.insert(out.end(), bottom.begin(), bottom.end());
    return out;
}

MauBinhRows MauBinhRows::read(eng::JsonView rows) {
    return {SessionFields::cardList(rows["top"]), SessionFields::cardList(rows["middle"]),
            SessionFields::cardList(rows["bottom"])};
}

MauBinhRows MauBinhRows::split(const CardIds& ids) {
    MauBinhRows rows;
    // Slots 0 to 2 go to the top, 3 to 7 to the middle and the rest to the bottom. The length is
    // not checked: a short list leaves the later rows short or empty, a long one overfills the
    // bottom.
    for (std::size_t i = 0; i < ids.size(); ++i)
        (i < kSessionTopSize                     ? rows.top
         : i < kSessionTopSize + kSessionRowSize ? rows.middle
                                                 : rows.bottom)
            .push_back(ids[i]);
    return rows;
}

// The member pointer lets one loop serve every column; without opponents the sum is 0.
std::int64_t MauBinhResult::sum(std::int64_t MauBinhVersus::*member) const {
    std::int64_t total = 0;
    for (const auto& line : compare_data_2) total += line.*member;
    return total;
}

// Not the same as a sum other than 0: lines of 3 and -3 add up to 0, yet this returns true.
bool MauBinhResult::any(std::int64_t MauBinhVersus::*member) const {
    return std::any_of(compare_data_2.begin(), compare_data_2.end(),
                       [member](const MauBinhVersus& line) { return line.*member != 0; });
}

MauBinhSession MauBinhSession::read(eng::JsonView data) {
    MauBinhSession s;
    // Tests for the key itself, so that a white-win type that was sent can be told from one that
    // was not.
    if (data.has("white_win_type")) s.white_win_type = data["white_win_type"].str();
    data["players_id"].forEach([&](eng::JsonView id) { s.players_id.push_back(id.i64()); });
    // A hand of fewer than thirteen cards is not taken: the rows could not be filled.
    if (data["cards"].isArray()) {
        // Arranged rows are considered only when `cards` is an array as well; `cards_data` alone
        // leaves the hand unset.
        MauBinhRows rows = MauBinhRows::read(data["cards_data"]);
        CardIds dealt = SessionFields::cardList(data["cards"]);
        // A complete arrangement takes precedence over the dealt order. If its rows are not 3, 5
        // and 5 long, the dealt list is used, provided it has exactly 13 cards.
        if (data["cards_data"].isObject() && rows.complete())
            s.cards = rows.joined();
        else if (dealt.size() == kSessionHandSize)
            s.cards = std::move(dealt);
    }
    s.force_end_game = data["force_end_game"].boolean();
    data["players_data"].forEach([&](eng::JsonView p) {
        s.players_data.push_back({p["id"].i64(), p["finish_organizing_cards"].boolean(), p["turn_time"].num()});
    });
    if (data["results"].isArray()) {
        // Set before reading the entries, so an empty results array remains distinct from none.
        s.results.emplace();
        data["results"].forEach([&](eng::JsonView r) { s.results->push_back(readMauBinhResult(r)); });
    }
    return s;
}

} // namespace game
