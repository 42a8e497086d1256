/*
 * Draws a card scaled to .65 with a text label across it, and rewrites that label when given a new
 * number.
 */
#include "game/view/play/phom/PhomDeckCard.h"

#include "engine/text/Markup.h"
#include "game/controller/theme/ThemeGame.h"

#include <string>

namespace game {

namespace {
// The count sits a little below the card's middle.
constexpr float kDeckLabelHeight = 40, kDeckLabelBelowMiddle = 4;
} // namespace

PhomDeckCard::PhomDeckCard() : card_(addChild<CardPhom>(2)) {
    card_->setScale(kScale);
    const float w = card_->cardWidth() * kScale, h = card_->cardHeight() * kScale;
    label_ = ThemeGame::promptFactoryLoginCenter(w, kDeckLabelHeight);
    // The label's centre lands 4 below the card's: half the card height, less 20, plus 4 gives its
    // top edge.
    label_->setPosition(0, h / 2 - kDeckLabelHeight / 2 + kDeckLabelBelowMiddle);
    label_->setText("0");
    addChild(eng::Ref<eng::Node>(label_));
    setTouchable(false);
}

void PhomDeckCard::setDeck(int n) { label_->setMarkup(eng::Markup("<font size='30'>{0}</font>")(std::to_string(n))); }

} // namespace game
