#pragma once

#include "game/view/BaseScreen.h"

namespace eng {
class Button;
}

namespace game {

class DialogTabs;

/// The prize exchange, a popup over the whole design stage: a strip with the phone-card and goods
/// tabs and a back button, the content under it, and the invisible controller that sends a card's
/// cash-out and shows its notice. Each visit of a tab builds its content afresh.
class DialogDoiThuong final : public BaseScreen {
public:
    static constexpr int TYPE_THECAO = 0, TYPE_NGANHANG = 1, TYPE_VATPHAM = 2;
    static constexpr float kWidth = 1136, kHeight = 640, kStripH = 72;
    DialogDoiThuong();

    /// Replaces the content by a fresh one of `type`, just under the strip.
    void setIndex(int type);
    [[nodiscard]] int type() const { return type_; }
    [[nodiscard]] eng::Node* content() const { return content_.get(); }
    [[nodiscard]] DialogTabs& tabs() const { return *tabs_; }
    [[nodiscard]] eng::Button& backButton() const { return *back_; }

private:
    int type_ = -1;
    eng::Ref<DialogTabs> tabs_;
    eng::Ref<eng::Button> back_;
    eng::Ref<eng::Node> content_;
};

} // namespace game
