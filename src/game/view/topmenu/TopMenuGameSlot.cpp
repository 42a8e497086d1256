/*
 * Lays out a fixed row of avatar, name and two balances once, and fills it from the player record
 * later. The constructor sets no text; the first values arrive when the bar enters the stage. From
 * then on one method rewrites them at each change event, until the bar leaves and the subscription
 * is removed.
 */
#include "game/view/topmenu/TopMenuGameSlot.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/model/MainData.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/widget/Avatar.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kSlotAvatarPicture = 108, kSlotAvatar = 50, kSlotAvatarX = 10, kSlotAvatarY = 7, kSlotTextX = 70,
                kSlotTextH = 28;
constexpr float kSlotNameW = 160, kSlotMoneyX = 240, kSlotMoneyW = 120, kSlotTestMoneyX = 370, kSlotAddX = 510,
                kSlotAddY = 14;
constexpr std::uint32_t kSlotGold = 0xFFD968, kSlotSilver = 0xE8E8F0;
} // namespace

TopMenuGameSlot::TopMenuGameSlot() {
    addChild<eng::Image>(getTexture("DialogTopMenuBgGameSlot"));
    avatar_ = addChild<Avatar>();
    // 50 / 108, about 0.46, brings the 108-unit picture down to 50. Placed at y 7, it leaves 7
    // below it in a height of 64.
    avatar_->setScale(kSlotAvatar / kSlotAvatarPicture);
    avatar_->setPosition(kSlotAvatarX, kSlotAvatarY);
    name_ = Widgets::label(20, 0xFFF3D6, eng::Align::Left, kSlotNameW, kSlotTextH, true);
    addChild(name_);
    // (64 - 28) / 2 = 18 centres the text in the height of 64. The columns stay apart: name 70 to
    // 230, money 240 to 360, test money 370 to 490, then the button from 510.
    name_->setPosition(kSlotTextX, (64 - kSlotTextH) / 2);
    money_ = Widgets::label(18, kSlotGold, eng::Align::Right, kSlotMoneyW, kSlotTextH, true);
    addChild(money_);
    money_->setPosition(kSlotMoneyX, (64 - kSlotTextH) / 2);
    testMoney_ = Widgets::label(18, kSlotSilver, eng::Align::Right, kSlotMoneyW, kSlotTextH, true);
    addChild(testMoney_);
    testMoney_->setPosition(kSlotTestMoneyX, (64 - kSlotTextH) / 2);
    auto add = Widgets::picture("SelectGameBtnAddMoney");
    addChild(add);
    add->setPosition(kSlotAddX, kSlotAddY);
    add->onTriggered([this] {
        mainData.playSound("button_click");
        ControllScreenDialog::getInstall().addMoney();
    });
}

void TopMenuGameSlot::_addToStage() {
    listen(EventGame::getInstall(), EventGame::CHANGE_INFO_PLAYER, &TopMenuGameSlot::showPlayer);
    // Changes made while the bar was off the stage did not reach it, so the record is read again
    // at every entry.
    showPlayer();
}

void TopMenuGameSlot::_removeFromStage() {
    unlisten(EventGame::getInstall(), EventGame::CHANGE_INFO_PLAYER, &TopMenuGameSlot::showPlayer);
}

void TopMenuGameSlot::showPlayer() {
    const auto& player = mainData.player();
    name_->setText(player.display_name);
    money_->setText(PlayingLogic::format(player.money));
    testMoney_->setText(PlayingLogic::format(player.test_money));
    // A player record without a picture (the one reset at a logout) keeps the picture shown.
    if (!player.avatar_url.empty()) avatar_->setAvatar(player.avatar_url);
}

const std::string& TopMenuGameSlot::money() const { return money_->text(); }

} // namespace game
