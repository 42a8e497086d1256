/*
 * Decides what the home screen lists, without touching any display object. The tile table is
 * sorted once and then filtered for a tab on request. Jackpot entries are filtered, sorted and cut
 * afresh from the JSON passed in, so that the caller gets copies it may keep.
 */
#include "game/view/home/SelectGameTiles.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

using Tile = SelectGameTiles::Tile;

/// The table as it is written; equal `pri` keep this order.
constexpr std::array<Tile, 10> kTable = {{
    {"vevido", "tai-xiu.png", 0, true},
    {"zuravo", "bau-cua.png", 2, true},
    {"slotax1to5", "slot-khan-do.png", 2, false},
    {"slotacp", "slot-phoenix.png", 3, false},
    {"xocdia2", "xoc-dia.png", 7, true},
    {"tienlenSolo", "tien-tlen-mn-solo.png", 7, true},
    {"phomSolo", "phom-solo.png", 7, true},
    {"maubinh", "mau-binh.png", 7, true},
    {SelectGameTiles::kBlock, "", 4, false},
    {"dragontiger", "tai-xiu-long-ho.png", 1, true},
}};

constexpr std::string_view kTabLabels[SelectGameTiles::kTabs] = {"HOT Game", "Chơi gần đây", "Chơi với người",
                                                                 "Chơi với nhà cái", "Tất cả"};

// Games kept out of the jackpot list; the tile tabs do not consult it, so "vevido" still has its
// tile. Codes match whole, which is why "phom" and "phomSolo" both appear.
constexpr std::string_view kLeftOut[] = {"slotagm", "slotatx", "slotbongda", "bacay2",  "zuravo",      "maubinh",
                                         "zadazir", "phom",    "phomSolo",   "tienlen", "tienlenSolo", "poker",
                                         "deche",   "slotxxx", "vevido",     "xocdia2", "wheel2"};

} // namespace

const std::vector<Tile>& SelectGameTiles::arrListGame() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The stable sort leaves "zuravo" ahead of "slotax1to5", both with `pri` 2, as in the
    // table.
    static const std::vector<Tile> sorted = [] {
        std::vector<Tile> tiles(kTable.begin(), kTable.end());
        std::stable_sort(tiles.begin(), tiles.end(), [](const Tile& a, const Tile& b) { return a.pri < b.pri; });
        return tiles;
    }();
    return sorted;
}

std::vector<Tile> SelectGameTiles::ofTab(int typeTab) {
    std::vector<Tile> out;
    for (const auto& tile : arrListGame()) {
        // Tab 2 keeps the seven `isPeople` entries and tab 3 the other three, the jackpot block
        // among them. Tabs 0, 1 and 4 pass the whole table.
        if (typeTab == 2 && !tile.isPeople) continue;
        if (typeTab == 3 && tile.isPeople) continue;
        if (typeTab < 0 || typeTab >= kTabs) continue;
        out.push_back(tile);
    }
    return out;
}

std::string_view SelectGameTiles::tabLabel(int typeTab) {
    return typeTab >= 0 && typeTab < kTabs ? kTabLabels[typeTab] : std::string_view();
}

bool SelectGameTiles::leftOut(std::string_view gameCode) {
    return std::find(std::begin(kLeftOut), std::end(kLeftOut), gameCode) != std::end(kLeftOut);
}

std::vector<eng::Json> SelectGameTiles::jackpotRows(const eng::Json& objJackPot) {
    std::vector<eng::Json> out;
    const eng::JsonView results = eng::JsonView(objJackPot)["results"];
    for (std::size_t i = 0; i < results.size(); ++i)
        if (results[i].isObject() && !leftOut(results[i]["gameCode"].str())) out.push_back(results[i].raw());
    // Sorting must come before the cut, or a large jackpot late in the input would be lost. Equal
    // values keep their input order. Of 14 results with 3 left out, 11 are sorted and the smallest
    // is dropped.
    std::stable_sort(out.begin(), out.end(), [](const eng::Json& a, const eng::Json& b) {
        return eng::JsonView(a)["value"].num() > eng::JsonView(b)["value"].num();
    });
    if (out.size() > kRows) out.resize(kRows);
    return out;
}

} // namespace game
