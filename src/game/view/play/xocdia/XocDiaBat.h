#pragma once

#include "engine/display/Image.h"
#include "game/view/BaseScreen.h"

#include <array>
#include <string_view>

namespace game {

/// The Xóc Đĩa bowl on its plate over four two-coloured chips. It turns and scales about its pivot
/// (77.5, 140), by which the table places it. `startXoc` shakes it (five squash-and-lift cycles of
/// 0.4 s and a settle of 0.1 s); `showResult` lays the chips out for an outcome and lifts the bowl off
/// the plate; `reset` stops a shake and closes the bowl.
class XocDiaBat final : public BaseScreen {
public:
    XocDiaBat();

    void startXoc();
    void showResult(std::string_view shakingResult);
    void reset();

    /// The height at which the table places the pivot.
    void setRestY(float y) { restY_ = y; }
    [[nodiscard]] int countXoc() const { return countXoc_; }
    [[nodiscard]] eng::Image& bowl() const { return *bowl_; }
    [[nodiscard]] eng::Image& chip(std::size_t i) const { return *chips_[i]; }
    [[nodiscard]] bool shaking() const { return shaking_; }

    static constexpr eng::Point kPivot{77.5f, 140}, kClosed{25, 21}, kLifted{40, -65};
    static constexpr float kChipW = 17, kChipH = 18;
    static constexpr float kLift = 15;

private:
    void shakeStep();

    eng::Ref<eng::Image> plate_;
    std::array<eng::Ref<eng::Image>, 4> chips_;
    eng::Ref<eng::Image> bowl_;
    int countXoc_ = 0;
    float restY_ = 0;
    bool shaking_ = false;
};

} // namespace game
