#pragma once

#include "game/view/slotgame/slotbase/SlotWheelBase.h"

#include <string_view>
#include <vector>

namespace game {

/// The reels of one machine, left to right as its children: it dispatches EVENT_END_ROTATION once a
/// spin, when the last reel has stopped.
class SlotWheelMatrixBase : public eng::Node {
public:
    static constexpr std::string_view EVENT_END_ROTATION = "end_rotation";

    /// Throws "WheelMatrix_3" for no reel.
    explicit SlotWheelMatrixBase(std::vector<eng::Ref<SlotWheelBase>> wheels);

    /// Entry w + r * reels of `values` into reel w, row r.
    static void set_values(SlotWheelMatrixBase& matrix, const std::vector<int>& values);
    void SetWheelOffX(int distance);
    [[nodiscard]] const std::vector<eng::Ref<SlotWheelBase>>& wheels() const { return wheels_; }

private:
    void wheelStopped();
    std::vector<eng::Ref<SlotWheelBase>> wheels_;
};

} // namespace game
