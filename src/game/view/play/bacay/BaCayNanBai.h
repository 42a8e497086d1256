#pragma once

#include "engine/ui/Button.h"
#include "game/controller/playgame/SessionFields.h"
#include "game/view/BaseScreen.h"
#include "game/view/play/CardGame.h"

#include <array>

namespace game {

/// The squeeze of the own three cards, large in the middle over a dimmed table: two lie face up
/// under the third, which lies face down on top. A card follows the finger that drags it; a tap on
/// the top card that never strayed more than 3 units turns it; the flip-all button sends "lat_all"
/// with the three identifiers, and the table closes the overlay.
class BaCayNanBai final : public BaseScreen {
public:
    static constexpr std::string_view LAT_ALL = "lat_all";

    BaCayNanBai();
    /// Restacks the cards at the centre: the first two face up, the third face down on top.
    void setCard(const CardIds& ids);
    [[nodiscard]] CardGame& card(int i) const { return *cards_[std::size_t(i)]; }
    [[nodiscard]] eng::Button& flipAll() const { return *btnNguaBai_; }
    [[nodiscard]] const CardIds& ids() const { return ids_; }

    static constexpr float kCardScale = 1.5f;
    static constexpr float kTapSlop = 3;

private:
    void _touchCard(std::size_t i, const eng::Event& e);
    void _nguaBai();

    std::array<eng::Ref<CardGame>, 3> cards_;
    eng::Ref<eng::Button> btnNguaBai_;
    CardIds ids_;
    bool ktDrag_ = false;
    eng::Point touchStart_;
};

} // namespace game
