/*
 * Turns the history into three point lists at construction, one per die, and gives each to a line
 * chart laid over the backdrop.
 */
#include "game/view/slotgame/zuravomini/MiniGameZurAvoLine.h"

#include "engine/display/Image.h"
#include "game/controller/game/minigame/ZurAvoRecords.h"
#include "game/view/widget/LineChart.h"

namespace game {

MiniGameZurAvoLine::MiniGameZurAvoLine(const eng::Json& history) {
    addChild<eng::Image>(getTexture("ZurAvoMiniBgChart"));
    const auto results = ZurAvoRecords::historyList(history);
    // Skips the older results: with 30 of them `from` is 9, so results 9 to 29 are drawn.
    const std::size_t from = results.size() > kCharted ? results.size() - kCharted : 0;
    for (std::size_t die = 0; die < lines_.size(); ++die) {
        std::vector<eng::Point> points;
        // Faces must be 1 to 6 to stay on the six rows: face 6 in the newest of 21 results lands
        // at (760, 190).
        for (std::size_t i = from; i < results.size(); ++i)
            points.push_back({kStep * float(i - from), kStep * float(results[i][die] - 1)});
        auto line = addChild<LineChart>(kLineWidth, eng::Color::rgb(kColours[die]));
        line->setPosition(kOrigin);
        line->plot(std::move(points));
        lines_[die] = line;
    }
}

MiniGameZurAvoLine::~MiniGameZurAvoLine() = default;

void MiniGameZurAvoLine::setShowLine(int die, bool visible) {
    if (die >= 0 && die < int(lines_.size())) lines_[std::size_t(die)]->setVisible(visible);
}

bool MiniGameZurAvoLine::lineShown(int die) const { return lines_[std::size_t(die)]->visible(); }

const std::vector<eng::Point>& MiniGameZurAvoLine::points(int die) const { return lines_[std::size_t(die)]->points(); }

void MiniGameZurAvoLine::_removeFromStage() {
    for (auto& line : lines_) line->plot({});
}

} // namespace game
