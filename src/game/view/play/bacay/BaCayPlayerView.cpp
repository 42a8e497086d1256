/*
 * Builds a seat from four children and passes the table's state on to them. The constructor fixes
 * their stacking order and starts with the fan and the bet plate hidden. setData then places and
 * scales them for the player's record, and the other calls show or change single parts during a
 * hand until hideAll clears them.
 */
#include "game/view/play/bacay/BaCayPlayerView.h"

#include <string>

namespace game {

namespace {
constexpr int kSeatFirstRightSeat = 4;
/// The fan's origin from the seat: beside the avatar, further out on the own seat.
constexpr eng::Point kSeatFanLeftSeat{110, 30}, kSeatFanOwnSeat{140, 30}, kSeatFanRightSeat{-75, 30};
constexpr eng::Point kSeatNameAt{-38, 84}, kSeatOwnNameAt{-38, 104}, kSeatBetAt{96, -30}, kSeatRightBetAt{-106, -30},
    kSeatOwnBetAt{126, -56};
} // namespace

BaCayPlayerView::BaCayPlayerView(int position) : position_(position) {
    fan_ = addChild<BaCayCardPlayer>();
    fan_->setVisible(false);
    name_ = addChild<PlayerName>();
    content_ = addChild<BaCayPlayerContent>();
    bet_ = addChild<BaCayBetPlayer>();
    bet_->setVisible(false);
    name_->setPosition(kSeatNameAt);
}

void BaCayPlayerView::setData(const PlayerRoom& data) {
    data_ = data;
    const bool own = isOwnRecord(data);
    content_->setScale(own ? kOwnScale : 1);
    name_->setPosition(own ? kSeatOwnNameAt : kSeatNameAt);
    fan_->setScale(own ? 1 : kOtherFanScale);
    // The side is tested before ownership: at position 5 the plate sits at x -106 even for the own
    // record, while at position 0 it sits at 126 for the own record and at 96 for another. The fan
    // follows the same order.
    bet_->setPosition(position_ >= kSeatFirstRightSeat ? kSeatRightBetAt : own ? kSeatOwnBetAt : kSeatBetAt);
    fan_->setPosition(position_ >= kSeatFirstRightSeat ? kSeatFanRightSeat : own ? kSeatFanOwnSeat : kSeatFanLeftSeat);
    content_->setId(data.id);
    content_->setAvata(data.avatar_url);
    name_->setUserName(data.display_name);
    setMoney(roomMoney(data));
}

void BaCayPlayerView::hideAll() {
    content_->hideAll();
    bet_->setVisible(false);
    fan_->hideScore();
    fan_->hideCards();
    fan_->setVisible(false);
}

void BaCayPlayerView::setMoney(std::int64_t money) { name_->setMoney(money); }

void BaCayPlayerView::setMoneyWin(std::int64_t money) {
    bet_->setVisible(false);
    content_->setMoneyWin(money);
}

void BaCayPlayerView::setBetMoney(std::int64_t money) {
    bet_->setMoneyBet(money);
    bet_->setVisible(true);
}

// Enables as well as shows, because hiding a button does not undo an earlier disableBienX1 or
// disableBienX2.
void BaCayPlayerView::showBien(eng::Button& button) {
    button.setEnabled(true);
    button.setVisible(true);
}

void BaCayPlayerView::showGetBien(std::int64_t multiple) {
    auto& mark = content_->getBien();
    mark.setTexture(getTexture("PlayingPlayerGetBienX" + std::to_string(multiple)));
    mark.setVisible(true);
}

} // namespace game
