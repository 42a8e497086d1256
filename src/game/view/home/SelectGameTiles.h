#pragma once

#include "engine/core/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The home screen's rules, free of drawing: the fixed tile table, what each tab shows, and the
/// jackpot list's entries.
struct SelectGameTiles {
    struct Tile {
        std::string_view gameCode;
        std::string_view image; // empty for the three-jackpot block
        int pri;
        bool isPeople;
    };
    /// The code of the entry that stands for the three-jackpot block.
    static constexpr std::string_view kBlock = "slot2";
    static constexpr int kTabs = 5;

    /// The table in ascending `pri`, the order every tab keeps.
    [[nodiscard]] static const std::vector<Tile>& arrListGame();
    /// The entries that tab `typeTab` shows, in order; none for an unknown tab.
    [[nodiscard]] static std::vector<Tile> ofTab(int typeTab);
    [[nodiscard]] static std::string_view tabLabel(int typeTab);

    /// The jackpot list's entries: those of `objJackPot.results` whose game is not left out, largest
    /// value first, at most ten. Nothing when there are no `results`.
    [[nodiscard]] static std::vector<eng::Json> jackpotRows(const eng::Json& objJackPot);
    [[nodiscard]] static bool leftOut(std::string_view gameCode);
    static constexpr std::size_t kRows = 10;
};

} // namespace game
