#pragma once

#include <string>
#include <string_view>

namespace game {

/// How a card reads its identifier: spaced and ace high (`CardGame`), spaced with the two highest
/// (`CardTLMN`), or compact and ace low (`CardPhom`).
enum class CardKind { Game, TLMN, Phom };

/// What a card knows of itself, apart from how it is drawn: the identifier it was last given and the
/// suit and value of the last face it showed. The card widgets hold one; the card rules read it.
struct CardFace {
    CardKind kind = CardKind::Game;
    /// As given, a compact identifier keeping its case; "" until a card is shown.
    std::string id;
    /// Spades 0, clubs 1, diamonds 2, hearts 3.
    int suit = 0;
    /// By kind: ace 14 or 1, the two 2 or 15; 0 for a rank that is not one.
    int value = 0;

    /// Takes an identifier; false when it is the one held already. A face-down identifier keeps the
    /// suit and value of the last face.
    bool setCard(std::string_view newId);
    /// Whether the card shows its back: the empty identifier or "0 0".
    [[nodiscard]] bool faceDown() const { return isFaceDown(id); }
    /// The name of the face's picture (the spaced identifier), or "" for the back.
    [[nodiscard]] std::string textureName() const;

    static bool isFaceDown(std::string_view id) { return id.empty() || id == "0 0"; }
};

} // namespace game
