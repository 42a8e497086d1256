/*
 * Draws every pay line once, at construction, from the row table in `SlotRules`, and afterwards
 * only switches visibility. Line numbers from 1 to 20 are shifted to array index 0 to 19, and
 * numbers outside that range are ignored or give an empty result.
 */
#include "game/view/minigame/slot/dedaroro/SlotHKGetDong.h"

#include "engine/display/Image.h"

#include <algorithm>

namespace game {

namespace {
/// By the change of row from one reel to the next: up two, up one, level, down one, down two.
constexpr std::array<std::string_view, 5> kPieces = {"SlotNoiXienTRai", "SlotNoiCheoTrai", "SlotNoiNgang",
                                                     "SlotNoiCheoPhai", "SlotNoiXienPhai"};
} // namespace

std::optional<SlotRules::Line> SlotHKGetDong::getIdxByType(int line) {
    if (line < 1 || line > LINES) return std::nullopt;
    return SlotRules::arrIdxDong[std::size_t(line - 1)];
}

// Shifts the row change of -2 to 2 onto index 0 to 4: from row 2 to row 1 is -1, so index 1,
// "SlotNoiCheoTrai". The clamp keeps larger changes inside the table.
std::string_view SlotHKGetDong::pieceOf(int from, int to) {
    return kPieces[std::size_t(std::clamp(to - from, -2, 2) + 2)];
}

SlotHKGetDong::SlotHKGetDong() {
    setTouchable(false);
    for (int line = 1; line <= LINES; ++line) {
        // The loop stays within 1 to `LINES`, so the optional holds a value here.
        const SlotRules::Line rows = *getIdxByType(line);
        auto dong = addChild<eng::Node>();
        dong->setName("dong" + std::to_string(line));
        const eng::Color colour = eng::Color::rgb(SlotRules::lineColours[std::size_t(line - 1)]);
        for (int k = 0; k + 1 < SlotRules::REELS; ++k) {
            // In the second gap (k = 1), a join from row 2 to row 1 is placed at x = 49.5 + 109 =
            // 158.5 and y = 55.5 + 105 - 12 = 148.5.
            const int from = rows[std::size_t(k)], to = rows[std::size_t(k + 1)];
            auto piece = dong->addChild<eng::Image>(getTexture(pieceOf(from, to)));
            piece->setName(std::string(pieceOf(from, to)));
            piece->setColor(colour);
            // A piece's frame spans the rows it joins, from the upper one's centre.
            piece->setPosition(FIRST_CENTRE_X + REEL_PITCH * float(k),
                               FIRST_CENTRE_Y + ROW_PITCH * float(std::min(from, to)) - HALF_STROKE);
        }
        dong->setVisible(false);
        arrDong[std::size_t(line - 1)] = dong;
    }
}

// Leaves other shown lines visible; `hideAll` must come first to show one line alone.
void SlotHKGetDong::showDongWithIndex(int line) {
    if (line >= 1 && line <= LINES) arrDong[std::size_t(line - 1)]->setVisible(true);
}

void SlotHKGetDong::hideAll() {
    for (auto& dong : arrDong) dong->setVisible(false);
}

bool SlotHKGetDong::shown(int line) const {
    return line >= 1 && line <= LINES && arrDong[std::size_t(line - 1)]->visible();
}

std::vector<std::string> SlotHKGetDong::pieces(int line) const {
    std::vector<std::string> out;
    if (line < 1 || line > LINES) return out;
    const eng::Node& dong = *arrDong[std::size_t(line - 1)];
    // Reads the names given in the constructor, where the pieces were added from left to right.
    for (int i = 0; i < dong.numChildren(); ++i) out.emplace_back(dong.childAt(i)->name());
    return out;
}

} // namespace game
