/*
 * Lays a coin and a label over a plate, both centred on its height, and lets setMoneyBet rewrite
 * the label through PlayingLogic::reduceMoney.
 */
#include "game/view/play/bacay/BaCayBetPlayer.h"

#include "engine/display/Image.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/theme/ThemeGame.h"

namespace game {

namespace {
constexpr float kBetLabelX = 14, kBetLabelW = 74, kBetLabelH = 26;
} // namespace

BaCayBetPlayer::BaCayBetPlayer() {
    auto plate = addChild<eng::Image>(getTexture("PlayingBgMoney"));
    auto coin = addChild<eng::Image>(getTexture("PlayingIconTien"));
    // The negative x puts the coin's middle on the plate's left edge; a plate 40 high and a coin
    // 30 high give y = 5.
    coin->setPosition(-coin->width() / 2, (plate->height() - coin->height()) / 2);
    amount_ = ThemeGame::promptFactoryLoginCenter(kBetLabelW, kBetLabelH);
    amount_->setPosition(kBetLabelX, (plate->height() - kBetLabelH) / 2);
    addChild(eng::Ref<eng::Node>(amount_));
    setTouchable(false);
}

void BaCayBetPlayer::setMoneyBet(std::int64_t money) { amount_->setText(PlayingLogic::reduceMoney(money)); }

} // namespace game
