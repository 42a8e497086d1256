/*
 * Stacks a spinning glow, a face, a badge and a transparent hit area into one menu button. The
 * frame handler turns the glow, a tap dispatches SHOW_MENU, and the free-wheel timer event decides
 * whether the badge shows.
 */
#include "game/view/minimenu/MiniMenuButton.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"

#include <numbers>

namespace game {

namespace {
// Two degrees in radians, added once per frame whatever the frame time: a full turn takes 180
// frames, or 3 s at 60 frames per second.
constexpr float kGlowTurn = 2 * std::numbers::pi_v<float> / 180;
constexpr eng::Point kButtonBadge{65, 0};
constexpr float kHitWidth = 88, kHitHeight = 81;
} // namespace

MiniMenuButton::MiniMenuButton()
    : glow(addChild<eng::Image>(getTexture("HomeBtnMiniGameHieuUng"))),
      face(addChild<eng::Image>(getTexture("HomeBtnMiniGame"))), badge(addChild<eng::Image>(getTexture("HomeBtnNew"))),
      hit(addChild<eng::Button>()) {
    glow->alignPivot();
    glow->setPosition(glow->width() / 2, glow->height() / 2);
    face->alignPivot();
    face->setPosition(glow->position());
    badge->setPosition(kButtonBadge);
    badge->setVisible(false);
    hit->resize(kHitWidth, kHitHeight);
    hit->onTriggered([this] {
        // While ktMove is set, a tap makes no sound and opens nothing.
        if (ktMove) return;
        mainData.playSound("button_click");
        dispatch(SHOW_MENU);
    });
    onEnterFrame([this](double) { glow->setRotation(glow->rotation() + kGlowTurn); });
    framesWhileShown();
}

MiniMenuButton::~MiniMenuButton() = default;

void MiniMenuButton::_addToStage() {
    listen(EventGame::getInstall(), EventGame::TIMER_FREE_WHEEL, &MiniMenuButton::_timerFreeWheel);
}

// Lasts until the next timer event, which shows the badge again if the free spin is still due.
void MiniMenuButton::hideNoti() { badge->setVisible(false); }

void MiniMenuButton::_timerFreeWheel() { badge->setVisible(mainData.remainingDurationToGetFreeSpinInseconds() <= 0); }

bool MiniMenuButton::badgeShown() const { return badge->visible(); }

} // namespace game
