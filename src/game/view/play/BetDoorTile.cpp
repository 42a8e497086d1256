/*
 * Stacks two pictures, lit and plain, under two amount labels. The table supplies the pictures
 * through defaultSkill and activeSkill, then active and deactive swap which one is visible. The
 * amounts are kept as numbers beside their label texts, so the getters never have to parse a
 * shortened text.
 */
#include "game/view/play/BetDoorTile.h"

#include "engine/text/Markup.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/theme/ThemeGame.h"

namespace game {

namespace {

eng::Ref<eng::Label> label(const BetDoorTile::Look& look, eng::Rect box) {
    using Align = BetDoorTile::Look::Align;
    // The three factories share one signature, so the choice is a plain function pointer; any
    // value but Left and Right gets the centred one.
    auto make = look.align == Align::Left    ? &ThemeGame::promptFactoryLogin
                : look.align == Align::Right ? &ThemeGame::promptFactoryLoginRight
                                             : &ThemeGame::promptFactoryLoginCenter;
    auto out = make(box.width, box.height);
    out->setPadding({.left = look.padding, .right = look.padding});
    out->setPosition(box.x, box.y);
    out->setTouchable(false);
    return out;
}

} // namespace

BetDoorTile::BetDoorTile(const Look& look)
    : winShift_(look.winShift), win_(addChild<eng::Image>()), door_(addChild<eng::Image>()),
      lbTotal_(label(look, look.total)), lbOwn_(label(look, look.own)) {
    // label() only creates the labels. They are attached here, after both pictures, so that the
    // texts are drawn in front.
    addChild(eng::Ref<eng::Node>(lbTotal_));
    addChild(eng::Ref<eng::Node>(lbOwn_));
    win_->setVisible(false);
}

void BetDoorTile::defaultSkill(eng::Ref<eng::Texture> picture) {
    door_->setTexture(std::move(picture));
    // Each picture setter moves its own image to index 0, so the one called last ends up at the
    // very back.
    setChildIndex(door_.get(), 0);
}

void BetDoorTile::activeSkill(eng::Ref<eng::Texture> picture) {
    win_->setTexture(std::move(picture));
    win_->setPosition(winShift_);
    setChildIndex(win_.get(), 0);
    win_->setVisible(false);
}

void BetDoorTile::active() {
    win_->setVisible(true);
    door_->setVisible(false);
}

void BetDoorTile::deactive() {
    door_->setVisible(true);
    win_->setVisible(false);
}

void BetDoorTile::setAllMoney(std::int64_t money) {
    allMoney = money;
    lbTotal_->setText(money == 0 ? "" : PlayingLogic::reduceMoney(money));
}

void BetDoorTile::setPlayerMoney(std::int64_t money) {
    moneyMe = money;
    if (money == 0) return lbOwn_->setText("");
    // The colour in the tag repeats kOwnColour by hand, so the two must be changed together.
    lbOwn_->setMarkup(eng::Markup("<font color='#66FFFF'>{0}</font>")(PlayingLogic::reduceMoney(money)));
}

} // namespace game
