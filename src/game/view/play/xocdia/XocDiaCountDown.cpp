#include "game/view/play/xocdia/XocDiaCountDown.h"

#include "engine/text/Markup.h"
#include "game/controller/theme/ThemeGame.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kXdCountPlateH = 32, kXdCountPlateAbove = 30, kXdCountCaptionH = 35, kXdCountCaptionAbove = 25;
constexpr float kXdCountPlateBorder = 14, kXdCountCaptionPad = 8;
} // namespace

XocDiaCountDown::XocDiaCountDown() : CountDownPlayer("XDCountDown") {
    // The ring's track stays whole behind the part of the ring that the time has revealed.
    addChildAt(eng::make<eng::Image>(getTexture("XDCountDownBg")), 0);
    const float w = ring().width(), bottom = ring().height();
    auto texture = getTexture("PlayingBgName");
    const float tw = texture ? texture->width() : 2 * kXdCountPlateBorder,
                th = texture ? texture->height() : 2 * kXdCountPlateBorder;
    plate_ = addChild<eng::NineSlice>(
        texture,
        eng::Rect{kXdCountPlateBorder, kXdCountPlateBorder, tw - 2 * kXdCountPlateBorder, th - 2 * kXdCountPlateBorder},
        w, kXdCountPlateH);
    plate_->setPosition(0, bottom - kXdCountPlateAbove);
    caption_ = ThemeGame::promptFactoryLoginCenter(w, kXdCountCaptionH);
    caption_->setPosition(0, bottom - kXdCountCaptionAbove);
    // From the top of its box the name stands in the middle of the plate, which starts a little higher.
    caption_->field().setVAlign(eng::VAlign::Top);
    addChild(eng::Ref<eng::Node>(caption_));
    setTouchable(false);
}

void XocDiaCountDown::starTime(double maxTime, std::string_view strContent, double beginTime) {
    caption_->setMarkup(eng::Markup("<font color='#66FFFF' size='18'>{0}</font>")(std::string(strContent)));
    // A phase name wider than the ring gets a plate as wide as it needs, centred under the ring, so
    // that the light letters never stand on the white bowl behind.
    const float ringW = ring().width();
    const float w = std::max(ringW, caption_->field().textWidth() + 2 * kXdCountCaptionPad);
    plate_->resize(w, kXdCountPlateH);
    plate_->setX((ringW - w) / 2);
    caption_->resize(w, kXdCountCaptionH);
    caption_->setX((ringW - w) / 2);
    CountDownPlayer::starTime(maxTime, beginTime);
}

} // namespace game
