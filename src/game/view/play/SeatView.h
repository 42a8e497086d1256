#pragma once

#include "game/model/PlayerRoom.h"
#include "game/view/BaseScreen.h"

#include <cstdint>

namespace game {

/// What the table skeleton asks of the view of a seat, whichever family it belongs to.
class SeatView : public BaseScreen {
public:
    /// Shows a seated player: name, balance in the room's currency, the own seat's larger layout.
    virtual void setData(const PlayerRoom& data) = 0;
    virtual void showLeave() = 0;
    virtual void hideLeave() = 0;
    /// The balance text.
    virtual void setMoneyPlayer(std::int64_t money) = 0;
};

/// The balance of a record in the current room's currency.
std::int64_t roomMoney(const PlayerRoom& record);
/// Whether a record is the logged-in player's.
bool isOwnRecord(const PlayerRoom& record);

} // namespace game
