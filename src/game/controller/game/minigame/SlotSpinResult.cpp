/*
 * Parses a spin result from JSON in two parts with different strictness. One bad symbol rejects
 * the whole grid, while a bad line entry is merely skipped. The amounts can also be read alone
 * into an existing result, which leaves its grid untouched.
 */
#include "game/controller/game/minigame/SlotSpinResult.h"

#include <charconv>
#include <string>

namespace game {

namespace {

/// A symbol number sent as a number or a numeric text, or none.
std::optional<int> symbolOf(eng::JsonView v) {
    long long n = 0;
    if (v.isNumber()) {
        const double d = v.num();
        // A fraction such as 2.5 changes when cut to an integer and is refused.
        if (d != double(static_cast<long long>(d))) return std::nullopt;
        n = static_cast<long long>(d);
    } else if (v.isString()) {
        const std::string s = v.str();
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        // The whole text must be consumed: "3" passes, while "3x" and an empty text do not.
        if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (n < 1 || n > SlotRules::SYMBOLS) return std::nullopt;
    // Symbols count from 1 on the wire and from 0 in the grid, so 7 becomes 6.
    return int(n) - 1;
}

std::optional<int> lineOf(std::string_view key) {
    int n = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
    if (ec != std::errc() || end != key.data() + key.size() || !SlotRules::isLine(n)) return std::nullopt;
    return n;
}

} // namespace

std::optional<SlotSpinResult> SlotSpinResult::read(eng::JsonView data) {
    eng::JsonView reels = data["slotResult"];
    if (!reels.isArray() || reels.size() != SlotRules::REELS) return std::nullopt;
    SlotSpinResult result;
    for (int w = 0; w < SlotRules::REELS; ++w) {
        eng::JsonView rows = reels[w];
        if (!rows.isArray() || rows.size() != SlotRules::ROWS) return std::nullopt;
        for (int r = 0; r < SlotRules::ROWS; ++r) {
            auto symbol = symbolOf(rows[r]);
            if (!symbol) return std::nullopt;
            result.grid[std::size_t(w)][std::size_t(r)] = *symbol;
        }
    }
    result.readWinnings(data);
    return result;
}

void SlotSpinResult::readWinnings(eng::JsonView data) {
    sumWonMoney = std::max<std::int64_t>(0, data["sumWonMoney"].i64());
    // Emptied first, so that reading amounts again replaces the lines instead of adding to them.
    wonLines.clear();
    data["mapPaylineIndexToWonMoney"].forEachMember([&](std::string_view key, eng::JsonView value) {
        auto line = lineOf(key);
        const std::int64_t money = value.i64();
        if (line && money > 0) wonLines.emplace_back(*line, money);
    });
}

} // namespace game
