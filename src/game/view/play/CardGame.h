#pragma once

#include "engine/display/Image.h"
#include "game/controller/logic/CardFace.h"
#include "game/view/BaseScreen.h"

#include <string>
#include <string_view>

namespace game {

/// One playing card of a table: its face or its back at one of four sizes, and an effect overlay
/// (shadow, dimmed, lit) just larger than the card. The card rules read it through `face()`; the
/// tables keep its place in the hand and its selection in the flags.
class CardGame : public BaseScreen {
public:
    /// Type 0 is 65 × 94, 1 is 87 × 129, 2 is 65 × 96.5 and 3 is 115 × 170.
    explicit CardGame(int type = 0, CardKind kind = CardKind::Game);

    /// Shows a card: a face by its identifier, or the back for "" and "0 0". The same identifier
    /// twice changes nothing; the back keeps the suit and value of the last face.
    void setCard(std::string_view id);
    void showEffectShadow();
    void showEffectDark();
    void hideEffect();
    /// The lit overlay, no flag changed.
    void showEffectGuiBaiPhom();
    /// Marks the card as eaten, for good, and lights it.
    void showEffectLight();
    [[nodiscard]] int getIdx() const { return idx; }
    void setIdx(int index) { idx = index; }
    [[nodiscard]] const std::string& getId() const { return face_.id; }
    [[nodiscard]] const CardFace& face() const { return face_; }
    [[nodiscard]] int suit() const { return face_.suit; }
    [[nodiscard]] int value() const { return face_.value; }
    [[nodiscard]] float cardWidth() const { return w_; }
    [[nodiscard]] float cardHeight() const { return h_; }

    /// The place in the hand.
    int idx = 0;
    /// Selected for the next play.
    bool ktAtt = false;
    /// Eaten from another player's discards; only `showEffectLight` sets it.
    bool ktStealCard = false;
    /// A touch on the card is under way.
    bool ktClick = false;
    bool ktMove = false;
    bool ktChoose = false;

    /// The card image, public as the tables reach it.
    eng::Ref<eng::Image> card;

private:
    void showEffect(std::string_view texture);

    CardFace face_;
    float w_, h_;
    eng::Ref<eng::Image> effectCard_;
};

} // namespace game
