#pragma once

#include "engine/core/Json.h"
#include "game/controller/logic/PlayingLogic.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// What the riding-hood slot's bonus pick reveals: the place picked shows the multiplier that the
/// server decided, on its lit background, and the four others show the four other multipliers of 1
/// to 5 in a random order, dimmed, so that each shows once.
struct SlotBonusPick {
    /// The five places, in the order a random choice counts them.
    static constexpr std::array<std::string_view, 5> PLACES = {"bia_rung", "bo_song", "dong_co", "loi_mon", "vuon_hoa"};
    struct Shown {
        std::string_view place;
        int multiplier = 0;
        bool chosen = false;
        bool operator==(const Shown&) const = default;
    };
    using Reveal = std::array<Shown, 5>;

    /// Whether a bonus status says the bonus is decided: anything but `isFinished` false, which starts one.
    [[nodiscard]] static bool finished(eng::JsonView status) {
        return !(status.has("isFinished") && !status["isFinished"].boolean(true));
    }
    /// The reveal of `result` for the place `chosen` (empty after an automatic pick: a random place).
    /// A result that is missing or outside 1 to 5 reveals nothing, since no board can show it.
    [[nodiscard]] static std::optional<Reveal> reveal(eng::JsonView result, std::string_view chosen);
    /// "CBQKDX3" for the place picked, "CBQKDX3t" for another.
    [[nodiscard]] static std::string icon(const Shown& shown);
    /// The lit background of a place ("ZUVUZChiDuong1" to "5"), or empty for no place.
    [[nodiscard]] static std::string_view litBackground(std::string_view place);
};

namespace bonuspick {
inline constexpr std::pair<std::string_view, std::string_view> kLit[] = {
    {"loi_mon", "ZUVUZChiDuong1"},  {"bo_song", "ZUVUZChiDuong2"},  {"dong_co", "ZUVUZChiDuong3"},
    {"bia_rung", "ZUVUZChiDuong4"}, {"vuon_hoa", "ZUVUZChiDuong5"},
};
} // namespace bonuspick

inline std::optional<SlotBonusPick::Reveal> SlotBonusPick::reveal(eng::JsonView result, std::string_view chosen) {
    if (!result.isNumber() && !result.isString()) return std::nullopt;
    const std::int64_t won = result.i64();
    if (won < 1 || won > 5 || result.num() != double(won)) return std::nullopt;
    std::vector<int> others;
    for (int m = 1; m <= 5; ++m)
        if (m != won) others.push_back(m);
    others = PlayingLogic::shuffleArray(others);
    if (std::find(PLACES.begin(), PLACES.end(), chosen) == PLACES.end())
        chosen = PLACES[std::size_t(PlayingLogic::randomNumber(0, 4))];
    Reveal reveal;
    std::size_t next = 0;
    for (std::size_t i = 0; i < PLACES.size(); ++i) {
        const bool isChosen = PLACES[i] == chosen;
        reveal[i] = {PLACES[i], isChosen ? int(won) : others[next++], isChosen};
    }
    return reveal;
}

inline std::string SlotBonusPick::icon(const Shown& shown) {
    return "CBQKDX" + std::to_string(shown.multiplier) + (shown.chosen ? "" : "t");
}

inline std::string_view SlotBonusPick::litBackground(std::string_view place) {
    for (const auto& [name, lit] : bonuspick::kLit)
        if (name == place) return lit;
    return {};
}

} // namespace game
