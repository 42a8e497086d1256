/*
 * Counts whole seconds down on a repeating timer, with timer_ at 0 meaning stopped. A start of 3
 * shows 03, 02 and 01, goes blank at the third tick and dispatches COMPLETE at the fourth.
 */
#include "game/view/play/dragontiger/DragonTigerTimeCount.h"

#include "engine/text/Markup.h"
#include "game/controller/theme/ThemeGame.h"

#include <string>

namespace game {

namespace {
constexpr double kCountPop = 0.5;
constexpr float kCountPopFrom = 0.5f;
} // namespace

DragonTigerTimeCount::DragonTigerTimeCount() {
    label_ = addChild<eng::Label>(ThemeGame::changeStyleText(0xFFD500, 50), kWidth, kHeight);
    label_->setPivot(kWidth / 2, kHeight / 2);
    label_->setPosition(kWidth / 2, kHeight / 2);
    setTouchable(false);
}

void DragonTigerTimeCount::startTime(int time) {
    countTime = time;
    show();
    if (!timer_) timer_ = every(kTick, [this] { tick(); });
}

void DragonTigerTimeCount::stopTime() {
    if (timer_) eng::Context::current().clock().cancel(timer_);
    timer_ = 0;
}

void DragonTigerTimeCount::tick() {
    --countTime;
    if (countTime < 0) {
        countTime = 0;
        // The count and the timer are settled before the dispatch, so a listener may call
        // startTime and get a new timer and its own number.
        stopTime();
        dispatch(COMPLETE);
    }
    show();
}

void DragonTigerTimeCount::show() {
    if (countTime <= 0) return label_->setText("");
    const std::string text = countTime < 10 ? "0" + std::to_string(countTime) : std::to_string(countTime);
    // Starting again with the number already on show does not replay the pop.
    if (label_->text() == text) return;
    label_->setMarkup(eng::Markup::trusted(text));
    label_->setAlpha(0);
    label_->setScale(kCountPopFrom);
    killTweensOf(*label_);
    tween(*label_, kCountPop).alpha(1).scale(1);
}

} // namespace game
