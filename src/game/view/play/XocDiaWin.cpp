/*
 * Draws a stretched plate with a centred label over it; the constructor fixes size and style, and
 * setMoney then replaces only the text.
 */
#include "game/view/play/XocDiaWin.h"

#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/theme/ThemeGame.h"

namespace game {

namespace {
constexpr float kBadgeCornerW = 45, kBadgeCornerH = 13;
constexpr float kBadgeTextSize = 18;
constexpr std::uint32_t kBadgeTextColor = 0xFFD968;
} // namespace

XocDiaWin::XocDiaWin() {
    auto texture = getTexture("XDBgCongTien");
    // Without the texture the badge's own size stands in, giving a centre of 120 - 90 = 30 by 26 -
    // 26 = 0.
    const float tw = texture ? texture->width() : kWidth, th = texture ? texture->height() : kHeight;
    background_ = addChild<eng::NineSlice>(
        texture, eng::Rect{kBadgeCornerW, kBadgeCornerH, tw - 2 * kBadgeCornerW, th - 2 * kBadgeCornerH}, kWidth,
        kHeight);
    label_ = ThemeGame::promptFactoryLoginCenter(kWidth, kHeight);
    auto format = label_->field().format();
    format.size = kBadgeTextSize;
    format.bold = true;
    format.color = eng::Color::rgb(kBadgeTextColor);
    label_->field().setFormat(format);
    addChild(eng::Ref<eng::Node>(label_));
    setTouchable(false);
}

// Zero and losses get no prefix here, so a minus sign can only come from PlayingLogic::format.
void XocDiaWin::setMoney(std::int64_t money) {
    // Appended rather than joined with operator+, which GCC 12 mistakes for an overlapping copy.
    std::string text = money > 0 ? "+" : "";
    text += PlayingLogic::format(money);
    label_->setText(text);
}

} // namespace game
