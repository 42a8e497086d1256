#pragma once

#include "engine/core/Json.h"
#include "game/view/BaseScreen.h"

#include <vector>

namespace eng {
class Button;
class ScrollContainer;
} // namespace eng

namespace game {

class ButtonTable;

/// The lobby's view: back and rules on the left; in the table area the game's name, the grid of
/// VIZ stake tables that the balance enables, and quick join. It builds the grid from the VIZ
/// requirement list ("71"); a repeated list replaces the grid.
class LobbyCore final : public BaseScreen {
public:
    LobbyCore();

    /// The page "/rule.html" of the site.
    static std::string rulesUrl();

    [[nodiscard]] eng::Button& backButton() const { return *back_; }
    [[nodiscard]] eng::Button& rulesButton() const { return *rules_; }
    [[nodiscard]] eng::Button& quickJoinButton() const { return *quick_; }
    [[nodiscard]] eng::ScrollContainer& grid() const { return *grid_; }
    [[nodiscard]] const std::vector<eng::Ref<ButtonTable>>& stakes() const { return stakes_; }

private:
    void _addToStage() override;
    void _removeFromStage() override;
    void onData(const eng::Event& e);
    void buildGrid(eng::JsonView list);
    void enter(const ButtonTable& table);

    eng::Ref<eng::Button> back_, rules_, quick_;
    eng::Ref<eng::ScrollContainer> grid_;
    std::vector<eng::Ref<ButtonTable>> stakes_;
};

} // namespace game
