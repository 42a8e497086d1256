#pragma once

#include "engine/core/Owner.h"
#include "game/view/BaseScreen.h"

namespace eng {
class Label;
class ScrollContainer;
class ToggleButton;
class ToggleGroup;
} // namespace eng

namespace game {

/// The older personal-info dialog: a side menu of tabs (the profile always; phone verification,
/// history, password and gift code where the build shows the cashier) and the chosen tab on the
/// panel beside it, with the title along the top. Its controller, a child, sends what the tabs ask.
/// A change of the player record builds the shown tab anew.
class DialogThongTinCaNhan final : public BaseScreen {
public:
    static constexpr int TYPE_HOSO = 0, TYPE_HOMTHU = 1, TYPE_XACTHUCSDT = 2, TYPE_LICHSU = 3, TYPE_GIFTCODE = 4,
                         TYPE_MATKHAU = 5, TYPE_LICHSU_GD = 6;
    static constexpr float kWidth = 995, kHeight = 590, kPanelW = 730, kPanelH = 485, kMenuW = 235;
    static constexpr float kEntryW = 225, kEntryH = 70;
    DialogThongTinCaNhan();
    ~DialogThongTinCaNhan() override;

    void setIndex(int type);
    [[nodiscard]] int currentType() const { return currentType_; }
    [[nodiscard]] BaseScreen* content() const { return content_.get(); }
    [[nodiscard]] eng::ScrollContainer& groupMenu() const { return *groupMenu_; }
    /// The menu entry of `type`, or null when the menu does not offer it.
    [[nodiscard]] eng::ToggleButton* entry(int type) const;
    [[nodiscard]] const eng::Label& lbTitle() const { return *lbTitle_; }
    [[nodiscard]] BaseScreen& coreControl() const { return *coreControl_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;

private:
    void addEntry(int type, std::string_view label);
    void chosen();

    int currentType_ = 0;
    eng::Ref<BaseScreen> content_;
    eng::Ref<eng::Node> area_;
    eng::Ref<eng::ScrollContainer> groupMenu_;
    eng::Ref<eng::ToggleGroup> groupButton_;
    eng::Ref<eng::Label> lbTitle_;
    eng::Ref<BaseScreen> coreControl_;
    eng::Owner onStage_;
};

} // namespace game
