#pragma once

#include "game/view/play/CardGame.h"

namespace game {

/// The Phỏm card: compact identifiers in any case, the ace low (1), drawn with the spaced face.
class CardPhom : public CardGame {
public:
    explicit CardPhom(int type = 0) : CardGame(type, CardKind::Phom) {}
};

} // namespace game
