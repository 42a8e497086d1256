#pragma once

#include "game/view/BaseScreen.h"

#include <vector>

namespace eng {
class Button;
class ScrollContainer;
} // namespace eng

namespace game {

class DialogTabs;
class MainData;

/// The top-up dialog, a popup over the whole design stage: a strip of the ways of topping up that
/// the platform and the switches allow, the panel of the chosen one under it, a back button, and
/// the invisible controller that sends what the panels announce. It opens on the panel of its first
/// tab; a panel starts afresh each time its tab is chosen. The VIZ-to-XU panel has no tab and shows
/// only through `setIndex(TYPE_KIMSANGXU)`.
class DialogAddMoney final : public BaseScreen {
public:
    static constexpr int TYPE_KIMSANGXU = 0, TYPE_NAPTHE = 1, TYPE_NAPNGANHANG = 2, TYPE_NAPSMS = 3, TYPE_NAPINAPP = 4,
                         TYPE_NAPTHE_VT = 5;
    static constexpr float kWidth = 1136, kHeight = 640, kStripH = 72, kTabW = 200;
    DialogAddMoney();
    ~DialogAddMoney() override;

    /// The tabs that `data` allows, in their order.
    [[nodiscard]] static std::vector<int> offeredTabs(const MainData& data);
    /// Replaces the panel by a fresh one of `type`, under the strip; an unknown type shows none.
    void setIndex(int type);
    [[nodiscard]] int type() const { return type_; }
    [[nodiscard]] eng::Node* content() const { return content_.get(); }
    [[nodiscard]] DialogTabs& tabs() const { return *tabs_; }
    [[nodiscard]] eng::Button& backButton() const { return *back_; }

private:
    int type_ = -1;
    eng::Ref<eng::ScrollContainer> strip_;
    eng::Ref<DialogTabs> tabs_;
    eng::Ref<eng::Button> back_;
    eng::Ref<eng::Node> content_;
};

} // namespace game
