#pragma once

#include "engine/display/Node.h"
#include "game/view/slotgame/slotbase/SlotIconBase.h"

#include <string_view>
#include <vector>

namespace game {

class SlotWheelRotationRealisticBase;

/// One reel: a column of cells stacked from the top over a table of symbol textures, all of one
/// size. Its driver (`rotation_handler`) moves it; it dispatches EVENT_END_ROTATION when a spin ends.
/// Wrong set-up throws std::invalid_argument with the reel's error texts.
class SlotWheelBase : public eng::Node {
public:
    static constexpr std::string_view EVENT_END_ROTATION = "end_rotation";
    static constexpr int _STABLE_ = 0;
    static constexpr int _PAUSED_ = 1;
    static constexpr int _ROTATING_ = 2;

    SlotWheelBase(int rows, std::vector<eng::Ref<eng::Texture>> icons, float offy, int defaultValue = 0,
                  bool cardMiniSlot = false);
    ~SlotWheelBase() override;

    /// The value in `row`; the reel must be stopped.
    [[nodiscard]] int get(int row) const;
    /// Sets the value in `row` and, with `texture`, shows entry `value` of the table.
    void set(int row, int value, bool texture = true);
    void resize(int rows, int defaultValue);

    [[nodiscard]] const std::vector<eng::Ref<eng::Texture>>& icons() const { return icons_; }
    [[nodiscard]] std::vector<SlotIconBase>& img_icons() { return cells_; }
    [[nodiscard]] int rows() const { return int(cells_.size()); }
    [[nodiscard]] int offy() const { return int(offy_); }
    [[nodiscard]] int icon_height() const { return int(iconHeight_); }
    [[nodiscard]] int icon_width() const { return int(iconWidth_); }
    /// icon_height + offy.
    [[nodiscard]] int pitch() const { return icon_height() + offy(); }
    [[nodiscard]] int state() const { return state_; }
    void setState(int s) { state_ = s; }
    [[nodiscard]] bool cardMiniSlot() const { return cardMiniSlot_; }

    [[nodiscard]] SlotWheelRotationRealisticBase* rotation_handler() const { return handler_.get(); }
    void setRotationHandler(eng::Ref<SlotWheelRotationRealisticBase> handler);

private:
    std::vector<eng::Ref<eng::Texture>> icons_;
    std::vector<SlotIconBase> cells_;
    float offy_;
    float iconHeight_ = 0, iconWidth_ = 0;
    int state_ = _STABLE_;
    bool cardMiniSlot_;
    eng::Ref<SlotWheelRotationRealisticBase> handler_;
};

} // namespace game
