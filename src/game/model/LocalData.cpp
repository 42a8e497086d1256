/*
 * Maps a game code to the fixed seat points of its table by a linear search over kTable. The lists
 * live as long as the program, so the returned references stay valid.
 */
#include "game/model/LocalData.h"

#include <array>
#include <utility>

namespace game {

namespace {

using Points = std::vector<eng::Point>;

const Points kTienLen = {{50, 300}, {65, 92}, {985, 92}, {985, 273}};
const Points kPhom = {{165, 422}, {62, 143}, {828, 4}, {981, 305}};
const Points kMauBinh = {{50, 305}, {65, 92}, {985, 92}, {985, 365}};
// The ninth point is the host's place, not a seat.
const Points kXocDia = {{10, 440}, {50, 237},  {50, 86},   {296, 16}, {752, 16},
                        {995, 86}, {995, 237}, {995, 385}, {523, 13}};
const Points kBaCay = {{342, 400}, {127, 335}, {126, 160}, {342, 34}, {704, 34}, {922, 158}, {922, 330}, {704, 400}};
const Points kNone;

// The solo codes share the list of their full game, so moving a point of kTienLen moves it for
// tienlen and tienlenSolo alike.
const std::array<std::pair<std::string_view, const Points*>, 7> kTable = {{
    {"tienlen", &kTienLen},
    {"tienlenSolo", &kTienLen},
    {"phom", &kPhom},
    {"phomSolo", &kPhom},
    {"maubinh", &kMauBinh},
    {"xocdia2", &kXocDia},
    {"bacay2", &kBaCay},
}};

} // namespace

const std::vector<eng::Point>& LocalData::local(std::string_view gameCode) {
    for (const auto& [code, points] : kTable)
        if (code == gameCode) return *points;
    // An unknown code gives an empty list; check the size before indexing, position 0 included.
    return kNone;
}

} // namespace game
