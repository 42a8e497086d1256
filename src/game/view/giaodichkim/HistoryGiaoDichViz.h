#pragma once

#include "game/view/BaseScreen.h"

#include <string>
#include <string_view>

namespace game {

class DialogTabs;
class TileGrid;

/// The history tab of the agency trading dialog, 965 × 410: two sub-tabs, the sent transfers
/// (chosen first) and the received ones, over a grid of sender, recipient, amount and time. On the
/// stage it asks for the sent list; each change of sub-tab asks for its list ("AgencyTransferList",
/// "174", the first 100, no paging). Each successful reply replaces the grid, whichever sub-tab is
/// chosen by then; a reply without a list empties it, a failed one changes nothing.
class HistoryGiaoDichViz final : public BaseScreen {
public:
    static constexpr float kWidth = 965, kHeight = 410, kRowH = 40;
    static constexpr int kLimit = 100;
    HistoryGiaoDichViz();

    /// The time as shown: the first "T" a blank and the first "+07:00" taken out.
    static std::string shownTime(std::string_view serverTime);

    [[nodiscard]] DialogTabs& tabs() const { return *tabs_; }
    [[nodiscard]] TileGrid& grid() const { return *grid_; }
    /// The texts of row `index` of the grid, joined by "|".
    [[nodiscard]] std::string rowText(int index) const;

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    static void ask(bool sent);

    eng::Ref<DialogTabs> tabs_;
    eng::Ref<TileGrid> grid_;
};

} // namespace game
