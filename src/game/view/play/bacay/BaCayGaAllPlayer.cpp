/*
 * Lays out an icon and a formatted amount on a plate that lets touches through.
 */
#include "game/view/play/bacay/BaCayGaAllPlayer.h"

#include "engine/display/Image.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/theme/ThemeGame.h"

namespace game {

namespace {
constexpr float kPotBadgeW = 150, kPotBadgeH = 38, kPotLabelW = 110;
}

BaCayGaAllPlayer::BaCayGaAllPlayer() {
    auto plate = addChild<eng::Image>(getTexture("PlayingBgMoney"));
    plate->resize(kPotBadgeW, kPotBadgeH);
    auto icon = addChild<eng::Image>(getTexture("PlayingPlayerGopGa"));
    icon->resize(kIcon, kIcon);
    // Centred in height: (38 - 30) / 2 gives 4, the same as the left margin.
    icon->setPosition(4, (kPotBadgeH - kIcon) / 2);
    amount_ = ThemeGame::promptFactoryLoginCenterBold(kPotLabelW, kPotBadgeH);
    // The label runs from 36 to 146, inside the plate's 150.
    amount_->setPosition(kIcon + 6, 0);
    addChild(eng::Ref<eng::Node>(amount_));
    setTouchable(false);
}

void BaCayGaAllPlayer::setMoney(std::int64_t money) { amount_->setText(PlayingLogic::format(money)); }

} // namespace game
