#pragma once

#include "game/view/slotgame/slotbase/SlotMachinePanel.h"

namespace game {

/// The Vo Va Zadad Uzuz Ar machine: the riding hood's reels on a forest path, the buttons of the
/// lists in a column at its left. The stake may change during a spin, for the next one. It tells the
/// bonus pick whether auto-spin is on, so that the pick can make itself.
class RiDaRovorIvevOdCore final : public SlotMachinePanel {
public:
    static const SlotPanelLayout LAYOUT;
    RiDaRovorIvevOdCore();

protected:
    void _addToStage() override;
    void _removeFromStage() override;

private:
    void _getAutoSlot();
};

} // namespace game
