#pragma once

#include "game/view/slotgame/bacaytamba/CardSlotPanel.h"
#include "game/view/slotgame/bacaytamba/CardSlotWindow.h"

namespace game {

/// The Poker card reels: five reels over the 52-card deck, clipped by the window picture.
class SlotPokerTambaSpin final : public CardReelsView {
public:
    static const CardReelsLayout& reelsLayout();
    SlotPokerTambaSpin() : CardReelsView(reelsLayout()) {}
};

/// The Poker card mini slot's panel.
class SlotPokerTamba final : public CardSlotPanel {
public:
    static const CardPanelLayout& panelLayout();
    SlotPokerTamba();
};

/// The floating Poker card mini slot ("slotpoker").
class ScreenMiniGameSlotPokerTamba final : public CardSlotWindow {
public:
    static constexpr const char* ATLAS = "MiniGameSlotPokerTamba";
    ScreenMiniGameSlotPokerTamba();
    [[nodiscard]] SlotPokerTamba* panel() const { return static_cast<SlotPokerTamba*>(panelView()); }

private:
    eng::Ref<BaseScreen> makePanel() override { return eng::make<SlotPokerTamba>(); }
};

} // namespace game
