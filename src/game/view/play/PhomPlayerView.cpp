#include "game/view/play/PhomPlayerView.h"

namespace game {

namespace {
constexpr float kPhomOwnScale = 1.2f;
constexpr eng::Point kPhomOwnPlate{-160, 40}, kPhomOtherPlate{-38, 84};
} // namespace

PhomPlayerView::PhomPlayerView() : PhomPlayerView(Placement{kPhomOwnScale, kPhomOwnPlate, kPhomOtherPlate}) {}

PhomPlayerView::PhomPlayerView(const Placement& placement)
    : countDown(addChild<CountDownPlayer>()), placement_(placement) {
    countDown->setVisible(false);
    countDown->setTouchable(false);
    placeRing(*countDown);
}

void PhomPlayerView::placeRing(CountDownPlayer& ring) const {
    // The ring is centred on the avatar and grows with the picture part.
    const float s = contentScale();
    const float centre = PlayerContent::kFrame / 2 * s;
    ring.setScale(s);
    ring.setPosition(centre - ring.width() / 2, centre - ring.height() / 2);
}

void PhomPlayerView::setData(const PlayerRoom& record) {
    place(record, placement_);
    // A plate beside the larger picture would lose its end under the money badge that rises over
    // the picture, so it is drawn over the badge, whose amount, centred on the picture, stays clear.
    const bool beside =
        isOwnRecord(record) && placement_.ownPlate.x + plName->width() < PlayerContent::kFrame * contentScale() / 2;
    if (beside != (childIndex(plName.get()) > childIndex(plContent.get()))) swapChildren(plName.get(), plContent.get());
    placeRing(*countDown);
    hideAll();
    setAvata(record.avatar_url);
}

void PhomPlayerView::setCountDown(double maxTime, double beginTime) {
    countDown->setVisible(true);
    countDown->starTime(maxTime, beginTime);
}

void PhomPlayerView::stopCountDown() {
    countDown->setVisible(false);
    countDown->stopTimer();
}

} // namespace game
