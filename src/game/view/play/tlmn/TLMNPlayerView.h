#pragma once

#include "engine/ui/Label.h"
#include "game/view/play/CardGame.h"
#include "game/view/play/CountDownPlayer.h"
#include "game/view/play/PlayerView.h"

#include <array>
#include <string_view>

namespace game {

/// The Tiến Lên seat: the shared seat with a row of thirteen small card slots beside it, a badge with
/// the cards left, and its turn ring. Positions 0 and 1 sit on the left of the table, their row to
/// the right of the seat; positions 2 and 3 on the right, their row to its left.
class TLMNPlayerView : public PlayerView {
public:
    TLMNPlayerView();

    /// Stores the record, hides the ring, the slots, the badge and the money badge, and lays out the
    /// seat for its owner and side; shows name, balance and picture.
    void setData(const PlayerRoom& data) override;
    /// Shows a slot (0 to 12) with a card, or its back for "".
    void showCardByIndex(int index, std::string_view id = "");
    void hideAllCard();
    void showAddCard() { cardRow_->setVisible(true); }
    void hideAddCard() { cardRow_->setVisible(false); }
    /// 0 hides the badge; another number shows it and a back in the side's first slot.
    void setTotalCard(int count);
    void setCountDown(double maxTime, double beginTime = 0);
    void stopCountDown();
    void reset() {}

    [[nodiscard]] bool rightSide() const { return data.local >= 2; }
    [[nodiscard]] CardGame& slot(int index) const { return *slots_[std::size_t(index)]; }
    [[nodiscard]] eng::Label& badge() const { return *badge_; }
    [[nodiscard]] CountDownPlayer& ring() const { return *countDown_; }
    [[nodiscard]] eng::Node& cardRow() const { return *cardRow_; }

    static constexpr int kSlots = 13;

private:
    void layoutSide();

    eng::Ref<eng::Node> cardRow_;
    std::array<eng::Ref<CardGame>, kSlots> slots_;
    eng::Ref<eng::Label> badge_;
    eng::Ref<CountDownPlayer> countDown_;
};

} // namespace game
