#pragma once

#include "game/view/BaseScreen.h"
#include "game/view/GameAssets.h"

#include <string_view>
#include <vector>

namespace eng {
class Button;
class ScrollContainer;
} // namespace eng

namespace game {

class DialogLoadingMini;
class DialogTabs;
class ZadAzIrItemChuoi;

/// The Der Er Ez streak ranking, 480 × 545: the longest winning streaks ("Thắng") or losing streaks
/// ("Thua"). Opening and each tab change ask the server for the ranking under a busy veil; the
/// ranking that comes fills the list from the tab selected when it arrives. It talks to the server
/// itself, and its close button dispatches CLOSE.
class ZadAzIrTop final : public BaseScreen {
public:
    static constexpr float WIDTH = 480, HEIGHT = 545;
    static constexpr std::string_view TAB_WIN = "win", TAB_LOSE = "lose";

    ZadAzIrTop();
    ~ZadAzIrTop() override;

    bool ktTopWin = true;
    [[nodiscard]] int rowCount() const;
    [[nodiscard]] const ZadAzIrItemChuoi& row(int index) const;
    [[nodiscard]] DialogTabs& tabs() const { return *tabs_; }
    [[nodiscard]] bool loadingShown() const;
    [[nodiscard]] eng::Button& closeButton() const { return *btnClose_; }

private:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;
    void changeTab();
    void sendTop();

    eng::Ref<DialogTabs> tabs_;
    eng::Ref<eng::ScrollContainer> list_;
    eng::Ref<DialogLoadingMini> dialogLoading;
    eng::Ref<eng::Button> btnClose_;
    /// It outlives the window that opened it: the window's atlas stays while it shows.
    std::vector<GameAssets::Hold> holds_ = GameAssets::getInstall().holdEverything();
};

} // namespace game
