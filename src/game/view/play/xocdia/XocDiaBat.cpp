/*
 * Draws the bowl scene from layered pictures and animates it with tweens on two targets: a shake
 * moves this whole node, while lifting and closing move only the bowl. The shake is a chain of
 * callbacks in which shakeStep calls itself again until countXoc_ reaches its limit, and shaking_
 * stays true until the last tween ends. The table has to call setRestY before startXoc, because
 * the shake's tweens aim at restY_.
 */
#include "game/view/play/xocdia/XocDiaBat.h"

#include "game/controller/logic/PlayingLogic.h"

#include <numbers>

namespace game {

namespace {

constexpr int kBatShakeSteps = 6;
constexpr double kBatShakeHalf = .2, kBatSettle = .1, kBatLiftTime = .2;
constexpr float kBatSquashX = 1.15f, kBatSquashY = .8f;
constexpr double kBatTilt = -5 * std::numbers::pi / 180;

struct Area {
    int x0, x1, y0, y1;
};
/// Where each chip may lie on the plate: the four quarters of its middle.
constexpr std::array<Area, 4> kBatAreas = {{{40, 59, 50, 65}, {59, 95, 50, 65}, {40, 59, 65, 90}, {59, 95, 65, 90}}};

struct Faces {
    std::string_view outcome;
    int red; // chips 0 to red - 1 are red, the others white
};
constexpr std::array<Faces, 5> kBatFaces = {
    {{"OUTCOME_4_RED", 4}, {"OUTCOME_3_RED", 3}, {"OUTCOME_2_RED", 2}, {"OUTCOME_1_RED", 1}, {"OUTCOME_0_RED", 0}}};

} // namespace

XocDiaBat::XocDiaBat() : plate_(addChild<eng::Image>(getTexture("XDDia"))) {
    for (auto& chip : chips_) {
        chip = addChild<eng::Image>();
        chip->resize(kChipW, kChipH);
    }
    // Added after the chips, so that the closed bowl is drawn over them.
    bowl_ = addChild<eng::Image>(getTexture("XDBgBat"));
    bowl_->setPosition(kClosed);
    setPivot(kPivot.x, kPivot.y);
    setTouchable(false);
}

void XocDiaBat::startXoc() {
    countXoc_ = 0;
    shaking_ = true;
    shakeStep();
}

void XocDiaBat::shakeStep() {
    ++countXoc_;
    // Stops a lift or close of the bowl that is still running, which would otherwise keep moving
    // it during the shake.
    killTweensOf(*bowl_);
    bowl_->setPosition(kClosed);
    // Counts 1 to 5 each run a squash and a lift; count 6 passes this branch and settles.
    if (countXoc_ < kBatShakeSteps) {
        tween(*this, kBatShakeHalf).y(restY_).scaleX(kBatSquashX).scaleY(kBatSquashY).rotation(0).onComplete([this] {
            tween(*this, kBatShakeHalf).y(restY_ - kLift).scale(1).rotation(kBatTilt).onComplete([this] {
                shakeStep();
            });
        });
        return;
    }
    tween(*this, kBatSettle).y(restY_).scale(1).rotation(0).onComplete([this] { shaking_ = false; });
}

void XocDiaBat::showResult(std::string_view shakingResult) {
    // An outcome not in kBatFaces leaves red at -1 and the chips without pictures. OUTCOME_3_RED
    // makes chips 0 to 2 red and chip 3 white.
    int red = -1;
    for (const Faces& f : kBatFaces)
        if (f.outcome == shakingResult) red = f.red;
    for (std::size_t i = 0; i < chips_.size(); ++i) {
        eng::Image& chip = *chips_[i];
        if (red < 0) {
            chip.setTexture({}, false);
        } else {
            chip.setTexture(getTexture(int(i) < red ? "XDIconDo" : "XDIconTrang"), false);
            chip.resize(kChipW, kChipH);
        }
        const Area& a = kBatAreas[i];
        chip.setPosition(float(PlayingLogic::randomNumber(a.x0, a.x1)), float(PlayingLogic::randomNumber(a.y0, a.y1)));
    }
    tween(*bowl_, kBatLiftTime).moveTo(kLifted.x, kLifted.y);
}

void XocDiaBat::reset() {
    killTweensOf(*this);
    shaking_ = false;
    tween(*bowl_, kBatLiftTime).moveTo(kClosed.x, kClosed.y);
}

} // namespace game
