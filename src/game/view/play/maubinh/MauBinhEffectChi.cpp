/*
 * Shows one signed number that rises and clears: setChi and setMoney build the text and pass the
 * raw value on, so rise picks the colour from its sign.
 */
#include "game/view/play/maubinh/MauBinhEffectChi.h"

#include "engine/display/NodeTween.h"
#include "game/controller/logic/PlayingLogic.h"

namespace game {

namespace {
// A gain is a lighter green than the deep one of the first design, which did not read on the room.
constexpr eng::Color kChiGain = eng::Color::rgb(0x2FD35A), kChiLoss = eng::Color::rgb(0xFF0033),
                     kChiNone = eng::Color::rgb(0xFFFFFF), kChiGlow = eng::Color::rgb(0x0E0534);
constexpr float kChiSize = 30, kChiGlowBlur = 2, kChiGlowStrength = 3;
} // namespace

MauBinhEffectChi::MauBinhEffectChi() {
    eng::TextFormat format;
    format.font = "Arial";
    format.size = kChiSize;
    format.bold = true;
    format.align = eng::Align::Center;
    format.valign = eng::VAlign::Center;
    format.glow = {kChiGlow, kChiGlowBlur, kChiGlowStrength};
    field_ = addChild<eng::TextField>(format, kWidth, kHeight);
    setTouchable(false);
}

// std::to_string writes the minus itself, so only a gain needs a prefix: 3 gives "+3 Chi", -2
// gives "-2 Chi", 0 gives "0 Chi".
void MauBinhEffectChi::setChi(std::int64_t n) { rise((n > 0 ? "+" : "") + std::to_string(n) + " Chi", n); }

void MauBinhEffectChi::setMoney(std::int64_t amount) {
    rise((amount > 0 ? "+" : "") + PlayingLogic::format(amount), amount);
}

void MauBinhEffectChi::rise(const std::string& text, std::int64_t sign) {
    // An earlier rise still running would go on moving the field under the new text, so it is
    // stopped before the field returns to 0.
    killTweensOf(*field_);
    field_->setColor(sign > 0 ? kChiGain : sign < 0 ? kChiLoss : kChiNone);
    field_->setText(text);
    field_->setY(0);
    tween(*field_, kRiseSeconds).y(-kRise).onComplete([this] { field_->setText(""); });
}

} // namespace game
