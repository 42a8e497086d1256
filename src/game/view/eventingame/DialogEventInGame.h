#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Owner.h"
#include "engine/ui/ToggleButton.h"
#include "game/model/DataEvent.h"
#include "game/view/BaseScreen.h"

#include <vector>

namespace eng {
class Button;
class Label;
class LayoutGroup;
class ScrollContainer;
class ToggleGroup;
} // namespace eng

namespace game {

/// One event of the events list: a toggle on the tab skins with the event's name in title case.
class EventInGameItem final : public eng::ToggleButton {
public:
    static constexpr float kWidth = 275, kHeight = 45;
    explicit EventInGameItem(const DataEvent& event);
    [[nodiscard]] const eng::Label& label() const { return *label_; }

private:
    eng::Ref<eng::Label> label_;
};

/// The detail pane of the events dialog: the event's description in a scroll area and, under it, the
/// top button (the leaderboard of a leaderboard event, the picture of a picture event) and the join
/// button when the event leads to a game. The join button routes the game (after a login when the
/// player is logged out) and dispatches "close_screen" on the pane.
class EventInGameInfo final : public BaseScreen {
public:
    static constexpr float kWidth = 700, kHeight = 500, kTextH = 430, kRowH = 70, kButtonW = 150, kButtonH = 60;
    EventInGameInfo();

    void setData(const DataEvent& event);
    [[nodiscard]] const DataEvent& event() const { return event_; }
    [[nodiscard]] const eng::Label& description() const { return *text_; }
    /// The top button and the join button, or null when the event shows none.
    [[nodiscard]] eng::Button* topButton() const { return top_.get(); }
    [[nodiscard]] eng::Button* joinButton() const { return join_.get(); }
    /// A game code names a game unless it is empty or the text "null".
    static bool namesGame(const std::string& gameCode);

private:
    void onTop();
    void onJoin();

    DataEvent event_;
    eng::Ref<eng::ScrollContainer> scroll_;
    eng::Ref<eng::Label> text_;
    eng::Ref<eng::LayoutGroup> row_;
    eng::Ref<eng::Button> top_, join_;
};

/// The running promotional events: a list of toggles on the left, one per event of `arrEvent`, and
/// the chosen event's detail pane on the right. With no event it says so and closes itself half a
/// second later; a new list ("change_data_screen" of type "138") rebuilds it.
class DialogEventInGame final : public BaseScreen {
public:
    static constexpr float kWidth = 1010, kHeight = 605, kListW = 280, kListH = 485;
    DialogEventInGame();
    ~DialogEventInGame() override;

    void buildListEvent();
    [[nodiscard]] int selectIndex() const { return selectIndex_; }
    [[nodiscard]] eng::ScrollContainer& list() const { return *list_; }
    [[nodiscard]] EventInGameInfo& info() const { return *info_; }
    [[nodiscard]] EventInGameItem* item(int index) const;

protected:
    void _addToStage() override;
    void _removeFromStage() override;

private:
    void selected();

    int selectIndex_ = 0;
    eng::Ref<eng::ScrollContainer> list_;
    eng::Ref<eng::ToggleGroup> group_;
    eng::Ref<EventInGameInfo> info_;
    eng::Owner onStage_;
    /// The pending first selection or closing.
    eng::TimerId pending_ = 0;
};

} // namespace game
