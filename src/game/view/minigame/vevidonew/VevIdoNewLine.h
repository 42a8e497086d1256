#pragma once

#include "game/controller/game/minigame/VevIdoRecords.h"
#include "game/view/BaseScreen.h"

#include <string_view>
#include <vector>

namespace eng {
class Label;
}

namespace game {

class LineChart;

/// The line of round sums of the history chart, 21 rounds at a time: a point of the round's side at
/// 31.2 px per round across and 31.2 px per point of sum down (18 on the top edge, 3 at 468), joined
/// by a green line, with the positions of the first and last round shown below it. It opens on the
/// latest rounds and pages by 10. After each drawing it raises ENABLE_BACK or DISABLE_BACK and
/// ENABLE_NEXT or DISABLE_NEXT on itself.
class VevIdoNewLine final : public BaseScreen {
public:
    static constexpr std::string_view ENABLE_BACK = "ENABLE_BACK";
    static constexpr std::string_view DISABLE_BACK = "DISABLE_BACK";
    static constexpr std::string_view ENABLE_NEXT = "ENABLE_NEXT";
    static constexpr std::string_view DISABLE_NEXT = "DISABLE_NEXT";
    static constexpr int kShown = 21, kPage = 10;
    static constexpr float kStep = 31.2f, kTopSum = 18;

    /// The readable records of a history, oldest first.
    explicit VevIdoNewLine(std::vector<VevIdoHistoryRecord> history);
    ~VevIdoNewLine() override;

    void showChart();
    void next();
    void back();

    /// The first record shown and one past the last.
    int begin = 0, end = 0;
    [[nodiscard]] const std::vector<VevIdoHistoryRecord>& history() const { return history_; }
    [[nodiscard]] const LineChart& chart() const { return *line_; }
    [[nodiscard]] std::string firstLabel() const;
    [[nodiscard]] std::string lastLabel() const;

protected:
    void _addToStage() override { showChart(); }

private:
    std::vector<VevIdoHistoryRecord> history_;
    eng::Ref<LineChart> line_;
    eng::Ref<eng::Label> lbBegin_, lbEnd_;
};

} // namespace game
