#pragma once

#include "game/controller/game/minigame/ZurAvoRecords.h"
#include "game/view/BaseScreen3D.h"

#include <array>
#include <string>

namespace eng {
class Image;
class TiltContainer;
} // namespace eng

namespace game {

/// The plate of a Zed Eza table with its three dice under the bowl cover. Its position is its
/// pivot, `kPivotY` below its top edge and centred across, about which it tilts. The dice carry no
/// picture until the first result and keep their last faces under the closed cover. The two tables
/// draw it from their own pictures and place the dice and the cover at their own points.
class ZurAvoBowl : public BaseScreen3D {
public:
    static constexpr float kPivotY = 60, kDieSize = 55, kCoverLift = 150, kDieGrow = 1.3f;
    static constexpr double kLiftSeconds = 0.4, kGrowSeconds = 0.4, kShrinkSeconds = 0.2, kCloseSeconds = 0.5;

    struct Look {
        std::string plate, cover, dicePrefix;
        /// The cover's top edge below the plate's when closed.
        float coverClosedY;
        /// The top-left corners of dice 1, 2 and 3 on the plate.
        std::array<eng::Point, 3> dice;
    };

    explicit ZurAvoBowl(const Look& look);
    ~ZurAvoBowl() override;

    /// The dice take the pictures of their faces and grow from 1 to 1.3 while the cover rises
    /// `kCoverLift`; then they shrink back to 1.
    void showResult(const ZurAvoDice& dice);
    /// Closes the cover.
    void reset();
    /// Tilts the plate, dice and cover about the pivot, in degrees.
    void setTiltDegrees(float degrees);
    [[nodiscard]] float tiltDegrees() const;
    /// Stops every movement of the bowl where it stands.
    void stop();

    [[nodiscard]] const eng::Image& cover() const { return *cover_; }
    [[nodiscard]] const eng::Image& die(int i) const { return *dice_[std::size_t(i)]; }
    [[nodiscard]] const ZurAvoDice& faces() const { return faces_; }
    [[nodiscard]] float coverClosedY() const { return look_.coverClosedY; }

private:
    Look look_;
    eng::Ref<eng::TiltContainer> tilt_;
    eng::Ref<eng::Image> plate_, cover_;
    std::array<eng::Ref<eng::Image>, 3> dice_;
    ZurAvoDice faces_{};
};

} // namespace game
