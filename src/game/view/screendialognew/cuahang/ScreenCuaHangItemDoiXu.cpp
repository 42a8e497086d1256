/*
 * Draws one shop item as a card. The constructor lays out every part once, and setData then fills
 * the name, price, picture and badge from a JSON entry, so it has to run before the card shows a
 * real item. The getters read back from the labels and the badge what is currently displayed.
 */
#include "game/view/screendialognew/cuahang/ScreenCuaHangItemDoiXu.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/view/widget/LoadImageFromUrl.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kPicture = 120, kItemPictureTop = 10, kItemNameY = 134, kItemNameH = 30;
constexpr float kItemNameInset = 12, kItemNameMinSize = 13;
constexpr float kBuyW = 135, kBuyH = 44, kBuyBottom = 8;
} // namespace

ScreenCuaHangItemDoiXu::ScreenCuaHangItemDoiXu() {
    addChild<eng::NineSlice>(getTexture("ScreenDialogNewBgBuyItem"), eng::Rect{20, 20, 20, 20}, kWidth, kHeight);
    picture_ = addChild<LoadImageFromUrl>();
    picture_->setSize(kPicture, kPicture);
    picture_->setPosition((kWidth - kPicture) / 2, kItemPictureTop);
    badge_ = addChild<eng::Image>(getTexture("ScreenDialogNew25Per"));
    const auto badge = badge_->localBounds();
    // The picture's right edge is at (151 + 120) / 2 = 135.5. A badge of 40 by 40 would start at x
    // 105.5 and y 0, so a quarter of it sticks out past that edge and a quarter above the picture.
    badge_->setPosition((kWidth + kPicture) / 2 - badge.width * 0.75f, kItemPictureTop - badge.height * 0.25f);
    badge_->setVisible(false);
    // A long name shrinks to stay inside the card's rim.
    name_ = Widgets::label(18, 0x1C1418, eng::Align::Center, kWidth - 2 * kItemNameInset, kItemNameH, true);
    name_->field().setShrinkToFit(true, kItemNameMinSize);
    name_->setPosition(kItemNameInset, kItemNameY);
    addChild(name_);
    buy_ = addChild<eng::Button>(ThemeGame::createSkin(getTexture("ScreenDialogNewBgButtonBuy")));
    buy_->resize(kBuyW, kBuyH);
    buy_->setPressedScale(0.95f);
    price_ = Widgets::label(22, 0xFFFFFF, eng::Align::Center, kBuyW, kBuyH, true);
    // A placeholder that stands until setData writes the item's own price.
    price_->setText("5.000");
    buy_->setLabel(price_);
    buy_->setPosition((kWidth - kBuyW) / 2, kHeight - kBuyH - kBuyBottom);
}

// The header only forward-declares the types its references hold, so the destructor is defined
// here, where they are complete.
ScreenCuaHangItemDoiXu::~ScreenCuaHangItemDoiXu() = default;

void ScreenCuaHangItemDoiXu::setData(const eng::Json& item) {
    eng::JsonView entry(item);
    const double rate = entry["discount_rate"].num();
    name_->setText(entry["name"].str());
    // The rate is a fraction, not a percentage: a price of 20000 at 0.25 becomes 15000 before it
    // is shortened.
    price_->setText(PlayingLogic::reduceMoney(entry["price"].num() * (1 - rate)));
    picture_->begin(entry["url"].str());
    badge_->setVisible(rate > 0);
}

std::string ScreenCuaHangItemDoiXu::name() const { return name_->text(); }

// Shrinking stops at size 13, so a very long name can still be wider than its box of 127.
bool ScreenCuaHangItemDoiXu::nameFits() const { return name_->field().textWidth() <= name_->field().boxWidth(); }
std::string ScreenCuaHangItemDoiXu::price() const { return price_->text(); }
bool ScreenCuaHangItemDoiXu::badgeShown() const { return badge_->visible(); }

} // namespace game
