#pragma once

#include <string_view>

namespace game {

/// Turns a server seat into a screen position, so that the own seat is always position 0 and the
/// server's seat order runs counter-clockwise on screen. The rule of every room table, with the
/// two-player forms and Xóc Đĩa as its exceptions. A position may lie outside the table's seat
/// points (a seat from outside, the Xóc Đĩa overflow): the caller checks it before use.
class SeatMapping {
public:
    /// Seats at the table: 4 at the card tables, 8 at Ba Cây and Xóc Đĩa.
    static int tableSize(std::string_view gameCode);
    /// Whether the code is a two-player form, whose opponent always sits at position 2.
    static bool twoPlayer(std::string_view gameCode);
    /// The position of server seat `seat` when the own server seat is `ownSeat` (-1 before a join
    /// reply listed the own player); `own` tells that the record is the own player's.
    static int position(std::string_view gameCode, int ownSeat, int seat, bool own);
    /// Whether a card table's screen position lies on the right of the felt (positions 2 and 3), where
    /// hands and plays are laid out from the seat leftwards.
    static bool rightSide(int position) { return position >= 2; }
};

} // namespace game
