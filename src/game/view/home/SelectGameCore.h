#pragma once

#include "game/view/BaseScreen.h"

#include <array>
#include <string>
#include <string_view>

namespace eng {
class Button;
class ScrollContainer;
} // namespace eng

namespace game {

class SelectGameItemSlot;

/// The home screen's view: five tabs of game tiles, the list of the ten largest jackpots, and the
/// bottom bar with the fan page, telephone support and the guide. A tile opens its game for a
/// logged-in player; otherwise it remembers the game and asks for a login first.
class SelectGameCore final : public BaseScreen {
public:
    SelectGameCore();

    /// Lays the view out for a stage `height` design units tall (640 and more): the bottom bar keeps
    /// to the bottom edge, and the tabs, tiles and jackpots stand in the middle of what is left.
    void fitHeight(float height);

    /// Opens a game by its code now, or after a login.
    static void openGame(const std::string& gameCode);

    /// Selects tab `index` and builds the tile row again; the selected tab cannot be tapped.
    void selectTab(int index);
    [[nodiscard]] const std::string& typeTab() const { return typeTab_; }
    [[nodiscard]] eng::Button& tab(int index) const { return *tabs_[index]; }
    [[nodiscard]] eng::ScrollContainer& tileRow() const { return *row_; }
    [[nodiscard]] SelectGameItemSlot& jackpotRow(int index) const { return *rows_[index]; }
    [[nodiscard]] eng::Button& guideButton() const { return *guide_; }

private:
    void _addToStage() override;
    void _removeFromStage() override;
    void buildTiles();
    void buildJackpots();

    eng::Ref<eng::Node> middle_, bottom_;
    std::array<eng::Ref<eng::Button>, 5> tabs_;
    eng::Ref<eng::ScrollContainer> row_, list_;
    std::array<eng::Ref<SelectGameItemSlot>, 10> rows_;
    eng::Ref<eng::Button> fanPage_, support_, guide_;
    std::string typeTab_ = "0";
};

} // namespace game
