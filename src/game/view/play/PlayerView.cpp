#include "game/view/play/PlayerView.h"

namespace game {

namespace {
constexpr float kViewOwnScale = 1.2f;
constexpr eng::Point kViewOwnPlate{92, 20}, kViewOtherPlate{-38, 80};
} // namespace

PlayerView::PlayerView() : plName(addChild<PlayerName>()), plContent(addChild<PlayerContent>()) {
    plName->setPosition(kViewOtherPlate);
}

void PlayerView::place(const PlayerRoom& record, const Placement& placement) {
    data = record;
    const bool own = isOwnRecord(record);
    plContent->setScale(own ? placement.ownScale : 1);
    // A seat against the table's left edge keeps its leave icon and money badge inside the table.
    plContent->keepMarksFrom(-x() / contentScale());
    plName->setPosition(own ? placement.ownPlate : placement.otherPlate);
    plName->setUserName(record.display_name);
    setMoneyPlayer(roomMoney(record));
}

void PlayerView::setData(const PlayerRoom& record) { place(record, {kViewOwnScale, kViewOwnPlate, kViewOtherPlate}); }

} // namespace game
