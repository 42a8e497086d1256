#pragma once

#include "game/controller/playgame/SessionFields.h"
#include "game/view/BaseScreen.h"
#include "game/view/play/CardGame.h"

#include <array>

namespace game {

/// The fan of a Ba Cây seat's three cards, turned out from its origin to the right, with the
/// server's score on a plate at its upper left.
class BaCayCardPlayer final : public BaseScreen {
public:
    BaCayCardPlayer();
    /// Card 0 takes id 0, card 1 id 1 and card 2 every later one; a card keeps an id it holds.
    void showCardTable(const CardIds& ids);
    /// Card 0, 1, or 2 for any other i, becomes visible.
    void showCard(int i);
    void hideCards();
    void setScore(int score);
    void hideScore();
    [[nodiscard]] CardGame& card(int i) const { return *cards_[std::size_t(i)]; }
    [[nodiscard]] eng::Node& scorePlate() const { return *scorePlate_; }

private:
    std::array<eng::Ref<CardGame>, 3> cards_;
    eng::Ref<eng::Node> scorePlate_;
    eng::Ref<eng::Image> score_;
};

} // namespace game
