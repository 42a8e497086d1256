#pragma once

#include "game/view/play/CardGame.h"

namespace game {

/// The Tiến Lên card: spaced identifiers, the two highest (15).
class CardTLMN : public CardGame {
public:
    explicit CardTLMN(int type = 0) : CardGame(type, CardKind::TLMN) {}
};

} // namespace game
