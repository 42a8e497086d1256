/*
 * Reads an identifier into suit and value by the card's kind, and names the picture to draw.
 */
#include "game/controller/logic/CardFace.h"

#include "game/controller/logic/PlayingLogic.h"

namespace game {

bool CardFace::setCard(std::string_view newId) {
    if (newId == id) return false;
    // Stored first, because faceDown and the conversions below read id.
    id = std::string(newId);
    if (faceDown()) return true;
    const CardValue read = kind == CardKind::TLMN   ? PlayingLogic::convertTypeCardTLMN(id)
                           : kind == CardKind::Phom ? PlayingLogic::convertTypeCardPhom(id)
                                                    : PlayingLogic::convertTypeCard(id);
    suit = read.suit;
    value = read.value;
    return true;
}

std::string CardFace::textureName() const {
    if (faceDown()) return {};
    // The other kinds' identifiers already serve as picture names.
    return kind == CardKind::Phom ? PlayingLogic::genLinkTexture(id) : id;
}

} // namespace game
