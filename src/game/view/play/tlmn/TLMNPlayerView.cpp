/*
 * Draws a seat with its row of card slots, its badge of cards left and its turn ring. The
 * constructor builds these parts once and hides the slots, badge and ring; setData then fits them
 * to a player, and the side of the table, taken from the record, decides where the row and badge
 * go. Later calls only show, hide or update the existing parts.
 */
#include "game/view/play/tlmn/TLMNPlayerView.h"

#include "engine/display/Quad.h"
#include "game/controller/theme/ThemeGame.h"

namespace game {

namespace {
constexpr float kSeatOwnScale = 1.2f;
constexpr eng::Point kSeatOwnPlate{-30, 100}, kSeatOtherPlate{-38, 84};
// The card row: 280 × 100, cards 65 × 94 overlapping by 45, centred down the row.
constexpr float kSeatRowWidth = 280, kSeatRowHeight = 100, kSeatCardW = 65, kSeatCardH = 94, kSeatCardStep = 20;
constexpr float kSeatRowLeftAt = 90, kSeatRowRightAt = -380;
constexpr float kSeatRowTop = PlayerContent::kFrame / 2 - kSeatRowHeight / 2;
constexpr eng::Point kSeatBadgeLeft{90, -25}, kSeatBadgeRight{-60, -25};
constexpr float kSeatBadgeW = 50, kSeatBadgeH = 25;
constexpr float kSeatBadgeAlpha = .6f;
} // namespace

TLMNPlayerView::TLMNPlayerView() : cardRow_(addChild<eng::Node>()) {
    for (int i = 0; i < kSlots; ++i) {
        slots_[std::size_t(i)] = cardRow_->addChild<CardGame>(0);
        slots_[std::size_t(i)]->setVisible(false);
    }
    cardRow_->setTouchable(false);
    badge_ = ThemeGame::promptFactoryLoginCenter(kSeatBadgeW, kSeatBadgeH);
    auto back = eng::make<eng::Quad>(kSeatBadgeW, kSeatBadgeH, eng::Color::rgb(0x000000, kSeatBadgeAlpha));
    badge_->setBackground(back);
    badge_->setVisible(false);
    addChild(eng::Ref<eng::Node>(badge_));
    countDown_ = addChild<CountDownPlayer>();
    countDown_->setVisible(false);
    countDown_->setTouchable(false);
}

void TLMNPlayerView::layoutSide() {
    const bool right = rightSide();
    cardRow_->setPosition(right ? kSeatRowRightAt : kSeatRowLeftAt, kSeatRowTop);
    // On the left, slot 0 is at x 0 and slot 12 at 240. On the right, slot 12 is at 280 - 65 =
    // 215, so its edge meets the row's end, and slot 0 is at 215 - 240 = -25.
    for (int i = 0; i < kSlots; ++i) {
        // Packed to the left from the row's start, or to the right against the row's end.
        const float x =
            right ? kSeatRowWidth - kSeatCardW - float(kSlots - 1 - i) * kSeatCardStep : float(i) * kSeatCardStep;
        slots_[std::size_t(i)]->setPosition(x, (kSeatRowHeight - kSeatCardH) / 2);
    }
    badge_->setPosition(right ? kSeatBadgeRight : kSeatBadgeLeft);
    const float s = contentScale();
    // The ring is centred on the middle of the seat's frame, which moves with the content scale.
    const float centre = PlayerContent::kFrame / 2 * s;
    countDown_->setScale(s);
    countDown_->setPosition(centre - countDown_->width() / 2, centre - countDown_->height() / 2);
}

void TLMNPlayerView::setData(const PlayerRoom& record) {
    // Stored before the layout, because rightSide reads the position from data.
    data = record;
    countDown_->setVisible(false);
    hideAllCard();
    place(record, {kSeatOwnScale, kSeatOwnPlate, kSeatOtherPlate});
    hideAll();
    layoutSide();
    setTotalCard(0);
    setAvata(record.avatar_url);
}

void TLMNPlayerView::showCardByIndex(int index, std::string_view id) {
    // An index outside 0 to 12 is ignored, so a longer hand shows its first thirteen cards.
    if (index < 0 || index >= kSlots) return;
    slots_[std::size_t(index)]->setCard(id);
    slots_[std::size_t(index)]->setVisible(true);
}

void TLMNPlayerView::hideAllCard() {
    for (auto& slot : slots_) slot->setVisible(false);
}

void TLMNPlayerView::setTotalCard(int count) {
    // Zero clears the badge alone; slots already shown stay until hideAllCard.
    if (count == 0) {
        badge_->setText("");
        badge_->setVisible(false);
        return;
    }
    badge_->setText(std::to_string(count));
    badge_->setVisible(true);
    // The back goes in the slot nearest the seat, 12 on the right and 0 on the left.
    showCardByIndex(rightSide() ? kSlots - 1 : 0);
}

void TLMNPlayerView::setCountDown(double maxTime, double beginTime) {
    countDown_->setVisible(true);
    countDown_->starTime(maxTime, beginTime);
}

void TLMNPlayerView::stopCountDown() {
    countDown_->setVisible(false);
    countDown_->stopTimer();
}

} // namespace game
