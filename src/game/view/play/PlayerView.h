#pragma once

#include "game/view/play/PlayerContent.h"
#include "game/view/play/PlayerName.h"
#include "game/view/play/SeatView.h"

namespace game {

/// The seat of a player at a card or banker table: the picture part, the name plate with the
/// balance, the money badge and the leave mark. The own seat is drawn larger, its plate beside it.
class PlayerView : public SeatView {
public:
    PlayerView();

    void setAvata(std::string_view url) { plContent->setAvata(url); }
    void setMoneyWin(std::int64_t money) { plContent->setMoneyWin(money); }
    void hideAll() { plContent->hideAll(); }
    void hideLeave() override { plContent->hideLeave(); }
    void showLeave() override { plContent->showLeave(); }
    void setMoneyPlayer(std::int64_t money) override { plName->setMoney(money); }
    /// Stores the record, lays the seat out for the own seat or another, and writes the name and
    /// the balance of the room's currency.
    void setData(const PlayerRoom& data) override;

    /// The record shown.
    PlayerRoom data;
    eng::Ref<PlayerName> plName;
    eng::Ref<PlayerContent> plContent;

protected:
    struct Placement {
        float ownScale;
        eng::Point ownPlate;
        eng::Point otherPlate;
    };
    /// Writes the record and applies a placement.
    void place(const PlayerRoom& record, const Placement& placement);
    [[nodiscard]] float contentScale() const { return plContent->scaleX(); }
};

} // namespace game
