#pragma once

#include "game/view/BaseScreen.h"

#include <array>

namespace eng {
class Image;
}

namespace game {

/// The bowl of the older Ror Ere panel: the plate, three dice and the cover, about a pivot low in
/// its middle. `startXoc` shakes it for 2.2 s, squashing and tilting it in five beats with the cover
/// closed; `showResult` turns the dice to their faces and slides the cover down; `reset` stops the
/// shake where it is and slides the cover back. The dice keep their last faces under the cover.
class VevIdoBat final : public BaseScreen {
public:
    static constexpr float PIVOT_X = 71.5f, PIVOT_Y = 130;
    static constexpr float kRestY = 190, kLiftY = 184;
    static constexpr double kBeatSeconds = 0.2;
    static constexpr int kBeats = 5;
    static constexpr eng::Point kCoverClosed{14, 16}, kCoverOpen{14, 125};

    VevIdoBat();

    void startXoc();
    void showResult(const std::array<int, 3>& shakingResult);
    void reset();

    [[nodiscard]] const eng::Image& cover() const { return *bat_; }
    [[nodiscard]] const eng::Image& die(int index) const { return *dice_.at(std::size_t(index)); }
    /// The faces shown, 0 before the first result.
    [[nodiscard]] const std::array<int, 3>& faces() const { return faces_; }
    [[nodiscard]] bool shaking() const { return shaking_; }

private:
    void beat(int left);

    eng::Ref<eng::Image> dia_, bat_;
    std::array<eng::Ref<eng::Image>, 3> dice_;
    std::array<int, 3> faces_{};
    bool shaking_ = false;
};

} // namespace game
