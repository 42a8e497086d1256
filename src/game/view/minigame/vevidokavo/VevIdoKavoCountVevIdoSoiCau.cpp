/*
 * Builds a fixed badge by laying two text labels of equal width over each other on a picture, one
 * aligned left and the other right.
 */
#include "game/view/minigame/vevidokavo/VevIdoKavoCountVevIdoSoiCau.h"

#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kBadgeLabelW = 105, kBadgeNameH = 26, kBadgeCountH = 30, kBadgeCountSize = 30;
constexpr std::uint32_t kBadgeCountColor = 0xD0AC3A;
} // namespace

VevIdoKavoCountVevIdoSoiCau::VevIdoKavoCountVevIdoSoiCau(const std::string& txtCua, int count) : count_(count) {
    auto bg = addChild<eng::Image>(getTexture("VevIdoKavoBgCountVevIdo"));
    // If the picture reports no size, 125 by 30 is used, so the labels still get a sensible place:
    // x is (125 - 105) / 2 = 10, and y is 2 for the name and 0 for the number.
    const float w = bg->width() > 0 ? bg->width() : kBadgeLabelW + 20,
                h = bg->height() > 0 ? bg->height() : kBadgeCountH;
    auto name = Widgets::add(*this, Widgets::label(22, 0xFFF3D6, eng::Align::Left, kBadgeLabelW, kBadgeNameH, true));
    name->setText(txtCua);
    name->setPosition((w - kBadgeLabelW) / 2, (h - kBadgeNameH) / 2);
    auto number = Widgets::add(
        *this, Widgets::label(kBadgeCountSize, kBadgeCountColor, eng::Align::Right, kBadgeLabelW, kBadgeCountH, true));
    number->setText(std::to_string(count));
    number->setPosition((w - kBadgeLabelW) / 2, (h - kBadgeCountH) / 2);
}

} // namespace game
