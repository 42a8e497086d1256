/*
 * Holds three cards in a fan and a score plate, built once and hidden at first. showCardTable sets
 * the faces without revealing them, showCard reveals one, and the hide methods only switch
 * visibility, so faces and score stay set until replaced.
 */
#include "game/view/play/bacay/BaCayCardPlayer.h"

#include <algorithm>
#include <numbers>
#include <string>

namespace game {

namespace {
struct FanPlace {
    float x, y, degrees;
};
constexpr std::array<FanPlace, 3> kFanPlaces = {{{0, 0, -20}, {20, -7, 0}, {40, 0, 20}}};
constexpr eng::Point kFanScoreAt{-45, -70};
} // namespace

BaCayCardPlayer::BaCayCardPlayer() {
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        auto card = addChild<CardGame>(0);
        // With the pivot in the middle, the fan's positions are card centres and each card turns
        // about its own middle.
        card->setPivot(card->cardWidth() / 2, card->cardHeight() / 2);
        card->setPosition(kFanPlaces[i].x, kFanPlaces[i].y);
        card->setRotation(kFanPlaces[i].degrees * std::numbers::pi_v<float> / 180);
        card->setVisible(false);
        card->setTouchable(false);
        cards_[i] = card;
    }
    scorePlate_ = addChild<eng::Node>();
    scorePlate_->addChild<eng::Image>(getTexture("PlayingBgScore"));
    score_ = scorePlate_->addChild<eng::Image>();
    scorePlate_->setPosition(kFanScoreAt);
    scorePlate_->setVisible(false);
    scorePlate_->setTouchable(false);
}

void BaCayCardPlayer::showCardTable(const CardIds& ids) {
    for (std::size_t i = 0; i < ids.size(); ++i) cards_[std::min<std::size_t>(i, 2)]->setCard(ids[i]);
}

// An index out of range is clamped: -1 shows the first card and 7 the last.
void BaCayCardPlayer::showCard(int i) { cards_[std::size_t(std::clamp(i, 0, 2))]->setVisible(true); }

void BaCayCardPlayer::hideCards() {
    for (auto& card : cards_) card->setVisible(false);
}

void BaCayCardPlayer::setScore(int score) {
    // A score of 9 looks up PlayingSo9. Without such a texture the centring is skipped, but the
    // plate is still shown.
    auto texture = getTexture("PlayingSo" + std::to_string(score));
    score_->setTexture(texture);
    if (texture) {
        auto plate = getTexture("PlayingBgScore");
        const float pw = plate ? plate->width() : texture->width(), ph = plate ? plate->height() : texture->height();
        score_->setPosition((pw - texture->width()) / 2, (ph - texture->height()) / 2);
    }
    scorePlate_->setVisible(true);
}

void BaCayCardPlayer::hideScore() { scorePlate_->setVisible(false); }

} // namespace game
