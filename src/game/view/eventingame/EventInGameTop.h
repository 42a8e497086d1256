#pragma once

#include "engine/core/Owner.h"
#include "game/model/DataEvent.h"
#include "game/view/BaseScreen.h"

namespace eng {
class Label;
class ScrollContainer;
} // namespace eng

namespace game {

class ColumnRow;

/// A row of the leaderboard: the player's name and the value, every other row shaded.
class EventInGameTopItem final : public eng::Node {
public:
    static constexpr float kWidth = 600, kHeight = 40;
    EventInGameTopItem();
    void setup(eng::JsonView entry, int index);
    [[nodiscard]] const ColumnRow& row() const { return *row_; }

private:
    eng::Ref<ColumnRow> row_;
};

/// The ranking of one leaderboard event and the player's own place in it. Logged in it asks the game
/// server; logged out the HTTP API, and the own place stays empty. The first answer of the road
/// fills the list; a non-empty list then asks for the own place.
class EventInGameTop final : public BaseScreen {
public:
    static constexpr float kWidth = 650, kHeight = 450, kListW = 600, kListH = 300;
    explicit EventInGameTop(DataEvent event);

    [[nodiscard]] eng::ScrollContainer& list() const { return *list_; }
    [[nodiscard]] const eng::Label& ownLine() const { return *own_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void buildListPlayer(eng::JsonView leaderBoard);

    DataEvent event_;
    eng::Ref<eng::ScrollContainer> list_;
    eng::Ref<eng::Label> own_;
    eng::Owner onStage_;
    bool filled_ = false;
};

} // namespace game
