#pragma once

#include "game/view/slotgame/bacaytamba/CardSlotPanel.h"
#include "game/view/slotgame/bacaytamba/CardSlotWindow.h"

namespace game {

/// The Ba Cây card reels: three reels over the 36 cards of Ba Cây.
class SlotBaCayTambaSpin final : public CardReelsView {
public:
    static const CardReelsLayout& reelsLayout();
    SlotBaCayTambaSpin() : CardReelsView(reelsLayout()) {}
};

/// The Ba Cây card mini slot's panel.
class SlotBaCayTamba final : public CardSlotPanel {
public:
    static const CardPanelLayout& panelLayout();
    SlotBaCayTamba();
};

/// The floating Ba Cây card mini slot ("slotbacay").
class ScreenMiniGameSlotBaCayTamba final : public CardSlotWindow {
public:
    static constexpr const char* ATLAS = "MiniGameSlotBaCayTamba";
    ScreenMiniGameSlotBaCayTamba();
    [[nodiscard]] SlotBaCayTamba* panel() const { return static_cast<SlotBaCayTamba*>(panelView()); }

private:
    eng::Ref<BaseScreen> makePanel() override { return eng::make<SlotBaCayTamba>(); }
};

} // namespace game
