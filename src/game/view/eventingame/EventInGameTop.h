#pragma once

#include "engine/core/Owner.h"
#include "game/model/DataEvent.h"
#include "game/view/BaseScreen.h"

namespace eng {
class Label;
class ScrollContainer;
} // namespace eng

namespace game {

/// A row of the leaderboard: the player's name and the value, as plain text; the rows at odd
/// indexes lie on a shaded band.
class EventInGameTopItem final : public eng::Node {
public:
    static constexpr float kWidth = 600, kHeight = 40, kNameW = 350, kValueW = 250, kInset = 10;
    EventInGameTopItem();
    void setup(eng::JsonView entry, int index);
    [[nodiscard]] const eng::Label& name() const { return *name_; }
    [[nodiscard]] const eng::Label& value() const { return *value_; }
    [[nodiscard]] bool shaded() const { return band_->visible(); }

protected:
    [[nodiscard]] eng::Rect contentBounds() const override { return {0, 0, kWidth, kHeight}; }
    [[nodiscard]] bool hasContent() const override { return true; }

private:
    eng::Ref<eng::Node> band_;
    eng::Ref<eng::Label> name_, value_;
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
