/*
 * Builds the whole bar in the constructor and afterwards touches only the values that change. Taps
 * go straight to the screen and dialog controllers, so the bar keeps no state for them. Money,
 * bonus points and picture pass through one refresh method, which runs at the end of construction,
 * at each entry to the stage and at each change event received there.
 */
#include "game/view/topmenu/TopMenuInfoNew.h"

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/Config/ConfigGameCode.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/model/MainData.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/topmenu/SoundToggle.h"
#include "game/view/widget/Avatar.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kAvatarPicture = 108, kAvatarFrameX = 8, kAvatarFrameY = -4, kAvatarSize = 75, kAvatarFrame = 86;
constexpr float kProfileX = 66, kProfileY = 44;
constexpr float kNameX = 104, kNameY = 4, kNameW = 250, kNameH = 30;
constexpr float kBonusX = 104, kBonusY = 36, kBonusW = 160, kBonusH = 38;
constexpr float kMoneyX = 410, kMoneyY = 12, kMoneyTextX = 48, kMoneyTextW = 186, kMoneyH = 46;
constexpr float kInfoShopX = 870, kInfoShopY = 8, kInfoSoundX = 1062, kInfoSoundY = 9;
constexpr std::uint32_t kGold = 0xFFD968;
} // namespace

TopMenuInfoNew::TopMenuInfoNew() {
    addChild<eng::Image>(getTexture("SelectGameBgTopMenu"));

    // The avatar's face: its frame with the player's picture inside.
    auto face = eng::make<eng::Node>();
    face->addChild<eng::Image>(getTexture("SelectGameTopAvatar"));
    avatar_ = face->addChild<Avatar>();
    // 75 / 108, about 0.69, fits the 108-unit picture to 75 units inside the frame of 86.
    avatar_->setScale(kAvatarSize / kAvatarPicture);
    // Centring leaves (86 - 75) / 2 = 5.5 at each side; the extra -1 lifts the picture to y 4.5.
    avatar_->setPosition((kAvatarFrame - kAvatarSize) / 2, (kAvatarFrame - kAvatarSize) / 2 - 1);
    // The button takes the finished node as its face, so frame and picture act as one tap target.
    auto avatarButton = addChild<eng::Button>(face);
    avatarButton->setName("avatar");
    avatarButton->setPosition(kAvatarFrameX, kAvatarFrameY);
    avatarButton->onTriggered([] { ControllScreenDialog::getInstall().addScreenThongTinCaNhan(); });
    auto profile = Widgets::picture("SelectGameBtnViewProfile");
    addChild(profile);
    // Its corner at x 66 lies inside the avatar frame, which spans 8 to 94. It is added after the
    // avatar button and so lies over it; both open the same dialog.
    profile->setPosition(kProfileX, kProfileY);
    profile->onTriggered([] { ControllScreenDialog::getInstall().addScreenThongTinCaNhan(); });

    name_ = Widgets::label(24, 0xFFF3D6, eng::Align::Left, kNameW, kNameH, true);
    addChild(name_);
    name_->setPosition(kNameX, kNameY);
    name_->setText(mainData.player().display_name);

    auto bonus = Widgets::picture("SelectGameBgDiemTichLuy");
    addChild(bonus);
    bonus->setPosition(kBonusX, kBonusY);
    bonus->setName("bonus");
    bonus->onTriggered([] { ControllScreenDialog::getInstall().addDoiTichLuy(); });
    auto caption = Widgets::label(14, 0xFFF3D6, eng::Align::Left, 0, kBonusH);
    addChild(caption);
    caption->setText(ControllLanguage::getInstall().getData("346"));
    caption->setPosition(kBonusX + 36, kBonusY);
    // This text and the points lie over the bonus button. Left touchable, they could take the taps
    // meant for it.
    caption->setTouchable(false);
    bonus_ = Widgets::label(16, kGold, eng::Align::Right, 56, kBonusH, true);
    addChild(bonus_);
    // Starts at 104 + 160 - 66 = 198 and is 56 wide, so the right-aligned figure ends at 254, 10
    // short of the 264 where the button's 160 units end.
    bonus_->setPosition(kBonusX + kBonusW - 66, kBonusY);
    bonus_->setTouchable(false);

    addChild<eng::Image>(getTexture("SelectGameBgMoney"))->setPosition(kMoneyX, kMoneyY);
    money_ = Widgets::label(20, kGold, eng::Align::Right, kMoneyTextW, kMoneyH, true);
    addChild(money_);
    // The text runs from 458 to 644 and is right-aligned, so longer balances grow to the left.
    money_->setPosition(kMoneyX + kMoneyTextX, kMoneyY);

    auto shop = Widgets::picture("SelectGameBtnCuaHang");
    addChild(shop);
    shop->setPosition(kInfoShopX, kInfoShopY);
    shop->setName("shop");
    shop->onTriggered([] { ControllScreenDialog::getInstall().addScreenCuaHang(); });
    // The events entry is built in the sound button's place and never shown.
    auto events = Widgets::picture("SelectGameBtnSuKien");
    addChild(events);
    events->setPosition(kInfoSoundX, kInfoSoundY);
    events->setVisible(false);
    events->onTriggered([] { ControllScreen::getInstall().changeScreenWithGameCode(ConfigGameCode::SU_KIEN); });
    // The same position as on the logged-out form, so the button does not move when the forms are
    // switched.
    addChild<SoundToggle>()->setPosition(kInfoSoundX, kInfoSoundY);
    // Comes last because it writes to the avatar and both labels. It also gives `money()` a value
    // before the bar reaches the stage.
    showPlayer();
}

void TopMenuInfoNew::_addToStage() {
    listen(EventGame::getInstall(), EventGame::CHANGE_INFO_PLAYER, &TopMenuInfoNew::showPlayer);
    // Catches up with changes to the record that were announced while the bar was not listening.
    showPlayer();
}

void TopMenuInfoNew::_removeFromStage() {
    unlisten(EventGame::getInstall(), EventGame::CHANGE_INFO_PLAYER, &TopMenuInfoNew::showPlayer);
}

void TopMenuInfoNew::showPlayer() {
    const auto& player = mainData.player();
    money_->setText(PlayingLogic::format(player.money));
    // A player record without a picture (the one reset at a logout) keeps the picture shown.
    if (!player.avatar_url.empty()) avatar_->setAvatar(player.avatar_url);
    bonus_->setText(PlayingLogic::format(player.ChargingBonus));
}

const std::string& TopMenuInfoNew::money() const { return money_->text(); }
const std::string& TopMenuInfoNew::name() const { return name_->text(); }

} // namespace game
