#pragma once

#include "game/view/BaseScreen.h"

#include <array>
#include <vector>

namespace game {

class LineChart;

/// The chart of the Zed Eza statistics: on its backdrop one line per die through the last 21
/// readable results, the oldest at the left, a result's face k on row k - 1 from the top, 38 apart
/// each way. Its lines are cleared when it leaves the stage.
class MiniGameZurAvoLine final : public BaseScreen {
public:
    static constexpr std::size_t kCharted = 21;
    static constexpr float kStep = 38, kLineWidth = 3;
    /// Where the first point of the top row lies on the backdrop.
    static constexpr eng::Point kOrigin{22, 16};
    static constexpr std::array<std::uint32_t, 3> kColours = {0x3CB100, 0xB70404, 0xC89905};

    explicit MiniGameZurAvoLine(const eng::Json& history);
    ~MiniGameZurAvoLine() override;

    /// Shows or hides the line of die `die` 0..2.
    void setShowLine(int die, bool visible);
    [[nodiscard]] bool lineShown(int die) const;
    [[nodiscard]] const std::vector<eng::Point>& points(int die) const;

private:
    void _removeFromStage() override;

    std::array<eng::Ref<LineChart>, 3> lines_;
};

} // namespace game
