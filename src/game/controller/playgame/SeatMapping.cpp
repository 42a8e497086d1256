#include "game/controller/playgame/SeatMapping.h"

#include <cstdint>
#include <cstdlib>

namespace game {

namespace {
constexpr int kOpponentOfTwo = 2;
constexpr int kLastXocDiaSeat = 7;
/// Beyond every table: where a seat that a message put far off lands, rather than wrap onto a seat.
constexpr int kFarSeat = 1'000'000;
} // namespace

int SeatMapping::tableSize(std::string_view gameCode) { return gameCode == "bacay2" || gameCode == "xocdia2" ? 8 : 4; }

bool SeatMapping::twoPlayer(std::string_view gameCode) { return gameCode == "tienlenSolo" || gameCode == "phomSolo"; }

int SeatMapping::position(std::string_view gameCode, int ownSeat, int seat, bool own) {
    if (twoPlayer(gameCode)) return own ? 0 : kOpponentOfTwo;
    if (std::abs(std::int64_t(seat)) > kFarSeat || std::abs(std::int64_t(ownSeat)) > kFarSeat) return kFarSeat;
    if (gameCode == "xocdia2") {
        if (ownSeat == -1) return kLastXocDiaSeat - seat;
        if (ownSeat > kLastXocDiaSeat) return own ? 0 : seat + 1;
        if (seat > kLastXocDiaSeat) return seat;
    }
    if (ownSeat == -1) return seat;
    const int size = tableSize(gameCode);
    return seat > ownSeat ? ownSeat - seat + size : ownSeat - seat;
}

} // namespace game
