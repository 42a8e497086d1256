#pragma once

#include "game/view/BaseScreen.h"

#include <array>
#include <string_view>

namespace eng {
class Image;
}

namespace game {

/// The Ror Ere bowl: a plate with three dice under a lid. Its position is the plate's centre, taken
/// as home when it comes on the stage and at each result. `showResult` sets the faces, shakes the
/// bowl 14 times (1.45 s), lifts the lid by 220 while the dice grow, and dispatches COMPLETE_XOC
/// when the dice have grown (once per die, all at 1.85 s), after which they shrink back.
class VevIdoKavo8Bat final : public BaseScreen {
public:
    static constexpr std::string_view COMPLETE_XOC = "complete_xoc";
    static constexpr float kLidRest = 20, kLidRaised = -200;

    VevIdoKavo8Bat();

    /// Faces 1 to 6, die 1 first.
    void showResult(const std::array<int, 3>& faces);
    /// Stops the lid and brings it down to rest in 0.3 s.
    void reset();

    [[nodiscard]] const eng::Image& lid() const { return *lid_; }
    [[nodiscard]] const eng::Image& die(int i) const { return *dice_[std::size_t(i)]; }
    [[nodiscard]] const std::array<int, 3>& faces() const { return faces_; }

private:
    void _addToStage() override;
    void shake();
    [[nodiscard]] eng::Point shakeAt(int step) const;
    void reveal();

    eng::Ref<eng::Node> body_;
    eng::Ref<eng::Image> plate_, lid_;
    std::array<eng::Ref<eng::Image>, 3> dice_;
    std::array<int, 3> faces_{};
    eng::Point home_;
};

} // namespace game
