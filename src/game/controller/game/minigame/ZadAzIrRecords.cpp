/*
 * Reads the player's info and the match status into plain structs, and turns ranking and jackpot
 * data into rows and a number. The functions share no state, and each result depends on its
 * argument alone.
 */
#include "game/controller/game/minigame/ZadAzIrRecords.h"

#include <algorithm>

namespace game {

ZadAzIrUserInfo ZadAzIrUserInfo::read(eng::JsonView data) {
    return {.streak = data["streak"].i32(),
            .nPlayer = data["nPlayer"].i64(),
            .RequirementMoney = data["RequirementMoney"].i64(),
            .isFindingMatch = data["isFindingMatch"].boolean()};
}

ZadAzIrMatch ZadAzIrMatch::read(eng::JsonView data) {
    // Both sides carry the same fields under a prefix, so one lambda serves both: "p1" reads
    // "p1Id", "p1Streak", "p1Hand" and "p1EndMatchWinningMoney".
    auto side = [&](std::string_view n) {
        const std::string p(n);
        return Side{.id = data[p + "Id"].i64(),
                    .streak = data[p + "Streak"].i32(),
                    .hand = data[p + "Hand"].str(),
                    .winnings = data[p + "EndMatchWinningMoney"].i64()};
    };
    return {.phase = data["phase"].str(), .p1 = side("p1"), .p2 = side("p2")};
}

std::string ZadAzIrRecords::streakText(int streak) {
    return streak < 0 ? "0" + std::to_string(streak) : std::to_string(streak);
}

std::vector<eng::Json> ZadAzIrRecords::topRows(eng::JsonView text) {
    const eng::Json list = eng::parseJson(text.isString() ? text.str() : std::string());
    std::vector<eng::Json> rows;
    eng::JsonView(list).forEach([&](eng::JsonView row) {
        if (row.isObject()) rows.push_back(row.raw());
    });
    return rows;
}

double ZadAzIrRecords::jackpot(eng::JsonView results) {
    double value = -1;
    bool found = false;
    results.forEach([&](eng::JsonView entry) {
        // Later entries are still visited, and found makes them do nothing, so the first match
        // decides even if the code occurs twice.
        if (found || entry["code"].str() != JACKPOT_CODE) return;
        found = true;
        // A negative amount becomes 0, which leaves -1 to mean that no entry matched.
        value = std::max(0.0, entry["value"].num());
    });
    return value;
}

} // namespace game
