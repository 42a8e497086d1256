#pragma once

#include "engine/core/Json.h"
#include "game/controller/game/minigame/VevIdoRecords.h"
#include "game/view/BaseScreen.h"

#include <array>
#include <string_view>
#include <vector>

namespace eng {
class Button;
} // namespace eng

namespace game {

class LineChart;

/// The Ror Ere statistics of the history it was handed, as it was at the opening: "Soi cầu", the
/// bead road of the latest streaks and the grid of the last 100 rounds with their counts, and
/// "Thống kê", the chart of the sums of the last 26 rounds and the chart of each die over them,
/// with tabs for all dice or one. Switching tabs rebuilds from the same history. It sends nothing
/// and hears nothing; its close button dispatches CLOSE ("close").
class VevIdoKavoSoiCau final : public BaseScreen {
public:
    static constexpr std::string_view CLOSE = "close";
    static constexpr float WIDTH = 1060, HEIGHT = 620;

    explicit VevIdoKavoSoiCau(const eng::Json& records);
    ~VevIdoKavoSoiCau() override;

    void buildSoiCau();
    void buildThongKe();
    void setActiveAllTabThongKe();
    /// 0 all, 1 to 3 one die.
    void chooseChart(int tab);

    [[nodiscard]] bool onSoiCau() const;
    /// What the current tab draws: beads as "T12"/"X7" with their places, and the chart lines.
    struct Picture {
        std::vector<std::string> road, grid;
        std::vector<eng::Point> roadAt, gridAt;
        std::array<int, 4> badges{};
        std::vector<eng::Point> sum;
        std::array<std::vector<eng::Point>, 3> dice;
        std::array<bool, 3> diceShown{};
    };
    [[nodiscard]] const Picture& picture() const { return picture_; }
    [[nodiscard]] eng::Button& thongKeTab() const { return *btnThongKe; }
    [[nodiscard]] eng::Button& chartTab(int i) const { return *arrTabThongKe[std::size_t(i)]; }
    [[nodiscard]] eng::Button& closeButton() const { return *btnClose_; }

    const eng::Json history;

private:
    void clearContent();
    void addBadges(float y, int tai, int xiu, std::size_t at);

    std::vector<VevIdoHistoryRecord> records_;
    eng::Ref<eng::Button> btnSoiCau, btnThongKe, btnClose_;
    eng::Ref<eng::Node> layoutContent;
    std::array<eng::Ref<eng::Button>, 4> arrTabThongKe;
    std::array<eng::Ref<LineChart>, 3> arrLine;
    Picture picture_;
};

} // namespace game
