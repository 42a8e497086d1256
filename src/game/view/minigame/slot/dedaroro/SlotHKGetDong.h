#pragma once

#include "game/controller/logic/SlotRules.h"
#include "game/view/BaseScreen.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// The drawings of the 20 pay lines over the Zezuz Azi reels, numbered 1 to 20 (the server's line
/// index k is line k + 1). Each is four pieces, one in each gap between neighbouring reels, chosen by
/// the change of row there, from the centre of one cell to the centre of the next, in the line's
/// colour. All start hidden; a number outside 1 to 20 names no line.
class SlotHKGetDong final : public BaseScreen {
public:
    static constexpr int LINES = SlotRules::LINES;
    /// The reels' centres and pitches in the overlay's space, which the core puts 300, 174 into its own.
    static constexpr float FIRST_CENTRE_X = 49.5f, REEL_PITCH = 109, FIRST_CENTRE_Y = 55.5f, ROW_PITCH = 105;
    /// Half the thickness of a piece's drawing: a piece's frame reaches that far beyond the centres.
    static constexpr float HALF_STROKE = 12;

    SlotHKGetDong();

    /// The row (0 top) of each reel, reel 0 first, of line 1 to 20.
    [[nodiscard]] static std::optional<SlotRules::Line> getIdxByType(int line);
    /// The frame of the piece that joins row `from` of a reel to row `to` of the next.
    [[nodiscard]] static std::string_view pieceOf(int from, int to);
    void showDongWithIndex(int line);
    void hideAll();

    [[nodiscard]] bool shown(int line) const;
    /// The frames of a line's four pieces, left to right.
    [[nodiscard]] std::vector<std::string> pieces(int line) const;

private:
    std::array<eng::Ref<eng::Node>, LINES> arrDong;
};

} // namespace game
