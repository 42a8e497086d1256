#pragma once

#include "game/view/BaseScreen.h"

namespace game {

class DialogTabs;

/// The agency trading popup, where VIZ changes hands through agents: the title, a strip of tabs and
/// the content area of 965 × 425 under it. The tabs are fixed when it is built, left to right: the
/// transfer form (an agent, that is a player with a bank holder name) or the registration form
/// (anyone else) while `isShowGiaoCK`, the sellers list while `isShowGiaoDSB`, the buyers list while
/// `isShowGiaoDSM`, and the history. A list or history tab builds its panel afresh in the content
/// area; a form tab empties the area, leaves no tab chosen and opens its form on the second popup
/// layer. On the stage it opens on the sellers list, else the buyers list, else on nothing. It
/// owns the controller that sends what its panels and forms ask for.
class DialogGiaoDichViz final : public BaseScreen {
public:
    static constexpr int TYPE_CHUYENKIM = 0, TYPE_DANHSACHBAN = 1, TYPE_DANHSACHMUA = 2, TYPE_DANGKY = 3,
                         TYPE_LICHSU = 4;
    static constexpr float kWidth = 1020, kHeight = 612, kContentW = 965, kContentH = 425;
    static constexpr float kContentX = (kWidth - kContentW) / 2, kContentY = 162;
    DialogGiaoDichViz();

    /// Shows or opens what the tab type stands for.
    void setIndex(int type);
    [[nodiscard]] DialogTabs& tabs() const { return *tabs_; }
    /// The panel in the content area, or null.
    [[nodiscard]] BaseScreen* content() const { return content_.get(); }

protected:
    void _addToStage() override;

private:
    void showPanel(eng::Ref<BaseScreen> panel);

    eng::Ref<DialogTabs> tabs_;
    eng::Ref<eng::Node> area_;
    eng::Ref<BaseScreen> content_;
    eng::Ref<BaseScreen> controller_;
};

} // namespace game
