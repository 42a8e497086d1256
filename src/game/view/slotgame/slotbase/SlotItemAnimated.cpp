/*
 * Plays a symbol's win effect as a chain of half-second tweens, and picks the view class for a
 * reel. showWin() starts the chain, and half() runs one half and calls itself for the other when
 * it completes. setDefault() breaks the chain and restores the picture, and a new texture goes
 * through it too.
 */
#include "game/view/slotgame/slotbase/SlotItemAnimated.h"

#include "game/Config/ConfigNameScreen.h"
#include "game/view/minigame/slot/dedaroro/SlotHKIcon.h"
#include "game/view/slotgame/bacaytamba/SlotBaCayTambaItemSlot.h"
#include "game/view/slotgame/ridarovorivevod/RiDaRovorIvevOdItemSlot.h"
#include "game/view/slotgame/ridizev/RidIzevItemSlot.h"
#include "game/view/slotgame/vuvadar/VuVaDarItemSlot.h"
#include "game/view/slotgame/z23vietnam/Z23ItemSlot.h"
#include "game/view/slotgame/zuzavezariv/ZuzaveZarivItemSlot.h"

#include <numbers>

namespace game {

namespace {
constexpr double kHalf = 0.5;
constexpr double kTurn = 2 * std::numbers::pi;
} // namespace

SlotItemAnimated::SlotItemAnimated(eng::Ref<eng::Texture> texture, Effect effect)
    : SlotItemBase(std::move(texture)), effect_(effect) {
    setDefault();
}

void SlotItemAnimated::setTexture(eng::Ref<eng::Texture> texture) {
    SlotItemBase::setTexture(std::move(texture));
    setDefault();
}

void SlotItemAnimated::setDefault() {
    playing_ = false;
    killTweensOf(*image_);
    // The turn runs through a callback rather than on the picture itself, so it is removed
    // separately; left running, it would go on setting the rotation.
    if (turn_) turn_->remove();
    turn_.reset();
    image_->setRotation(0);
    image_->setScale(1);
    image_->setAlpha(1);
}

void SlotItemAnimated::showWin() {
    // Ends an effect already under way, so that two chains never run on one picture.
    setDefault();
    playing_ = true;
    half(true);
}

void SlotItemAnimated::half(bool out) {
    // Stops the chain if a completion arrives after setDefault().
    if (!playing_) return;
    auto& t = tween(*image_, kHalf);
    switch (effect_) {
    case Effect::SpinGrow:
        // The way out turns from 0 to a full turn and the way back unwinds it. Both ends look
        // upright, so the halves join without a jump.
        t.scale(out ? 1.2 : 1.0);
        turn_ = eng::Ref<eng::Tween>(&tweenValue(out ? 0.0 : kTurn, out ? kTurn : 0.0, kHalf,
                                                 [this](double a) { image_->setRotation(float(a)); }));
        break;
    case Effect::ShrinkFade:
        t.scale(out ? 0.8 : 1.0).alpha(out ? 0.5 : 1.0);
        break;
    case Effect::Pulse:
        t.scale(out ? 1.2 : 1.0);
        break;
    }
    // The scale tween carries the chain; the turn lasts equally long and needs no completion of
    // its own.
    t.onComplete([this, out] { half(!out); });
}

eng::Ref<SlotItemBase> makeSlotItem(std::string_view screenName, bool cardMiniSlot, eng::Ref<eng::Texture> texture) {
    // Tested before the screen name, so a card mini slot gets its plain view whatever screen is
    // open.
    if (cardMiniSlot) return eng::make<SlotBaCayTambaItemSlot>(std::move(texture));
    if (screenName == ConfigNameScreen::DEDARORO) return eng::make<SlotHKIcon>(std::move(texture));
    if (screenName == ConfigNameScreen::SLOT_VUVADAR) return eng::make<VuVaDarItemSlot>(std::move(texture));
    if (screenName == ConfigNameScreen::SLOT_ZUZAVEZARIV) return eng::make<ZuzaveZarivItemSlot>(std::move(texture));
    if (screenName == ConfigNameScreen::SLOT_ZUVUZ) return eng::make<RiDaRovorIvevOdItemSlot>(std::move(texture));
    if (screenName == ConfigNameScreen::SLOT_Z23) return eng::make<Z23ItemSlot>(std::move(texture));
    // A name matched by none of the tests above falls back to this view.
    return eng::make<RidIzevItemSlot>(std::move(texture));
}

} // namespace game
