#pragma once

#include "game/view/BaseLoadAsset.h"
#include "game/view/slotgame/slotbase/SlotMachinePanel.h"

#include <functional>
#include <string>

namespace game {

/// The full screen of a 20-line slot: it loads the game's atlas, then adds the controller first (so
/// that it hears the panel's first stake), the background and the panel, and keeps them laid out:
/// the background fills the stage, the panel is scaled to fit and centred at the top.
class ScreenSlot20 : public BaseLoadAsset {
public:
    using PanelFactory = std::function<eng::Ref<SlotMachinePanel>()>;
    ScreenSlot20(const std::string& atlas, std::string background, eng::Ref<BaseControllScreen> controller,
                 PanelFactory makePanel);

    /// Null until the atlas is in.
    [[nodiscard]] SlotMachinePanel* panel() const { return panel_.get(); }
    [[nodiscard]] BaseControllScreen* controller() const { return baseController.get(); }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void onCompleteResource() override;

private:
    void _resize();

    std::string background_;
    PanelFactory makePanel_;
    eng::Ref<eng::Node> bg_;
    eng::Ref<SlotMachinePanel> panel_;
};

} // namespace game
