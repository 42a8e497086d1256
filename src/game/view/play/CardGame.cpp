/*
 * Draws a card as two images, the face or back below and an effect overlay above, both sized once
 * in the constructor. CardFace interprets the identifier and setCard swaps the texture only when
 * it reports a change. The effect methods all go through showEffect, which leaves the card image
 * alone.
 */
#include "game/view/play/CardGame.h"

#include <array>

namespace game {

namespace {

struct CardSize {
    float w, h;
};
constexpr std::array<CardSize, 4> kCardSizes = {{{65, 94}, {87, 129}, {65, 96.5f}, {115, 170}}};
// The overlay of the 87 × 129 card; other sizes scale it.
constexpr float kCardEffectW = 95, kCardEffectH = 135, kCardEffectX = -4, kCardEffectY = -3;
constexpr CardSize kCardReference = {87, 129};

} // namespace

CardGame::CardGame(int type, CardKind kind)
    : card(addChild<eng::Image>(getTexture("CardDown"))), face_{kind}, effectCard_(addChild<eng::Image>()) {
    // A type outside 0 to 3 falls back to 0, so the index stays within the table.
    const CardSize size = kCardSizes[std::size_t(type >= 0 && type < int(kCardSizes.size()) ? type : 0)];
    w_ = size.w;
    h_ = size.h;
    card->resize(w_, h_);
    // Width and height get separate factors because the sizes differ slightly in proportion: type
    // 3 gives 115 / 87 = 1.32 and 170 / 129 = 1.318, so its overlay is about 125.6 wide.
    const float sx = w_ / kCardReference.w, sy = h_ / kCardReference.h;
    effectCard_->setPosition(kCardEffectX * sx, kCardEffectY * sy);
    effectCard_->resize(kCardEffectW * sx, kCardEffectH * sy);
    effectCard_->setTouchable(false);
    showEffectShadow();
}

void CardGame::setCard(std::string_view id) {
    if (!face_.setCard(id)) return;
    card->setTexture(face_.faceDown() ? getTexture("CardDown") : getTexture(face_.textureName()), false);
}

void CardGame::showEffect(std::string_view texture) {
    effectCard_->setTexture(getTexture(texture), false);
    effectCard_->setVisible(true);
}

void CardGame::showEffectShadow() { showEffect("CardEffectShadow"); }
void CardGame::showEffectDark() { showEffect("CardEffectDark"); }
void CardGame::hideEffect() { effectCard_->setVisible(false); }
void CardGame::showEffectGuiBaiPhom() { showEffect("CardEffectLight"); }

void CardGame::showEffectLight() {
    // Hiding or replacing the overlay later leaves this flag set, so the flag, not the picture,
    // tells whether the card was eaten.
    ktStealCard = true;
    showEffect("CardEffectLight");
}

} // namespace game
