#pragma once

#include "game/view/play/CountDownPlayer.h"
#include "game/view/play/PlayerView.h"

namespace game {

/// The Phỏm seat: the shared seat with a turn ring over the avatar, and its own picture set by
/// `setData`. The ring is public: the Phỏm table stops it directly, without hiding it.
class PhomPlayerView : public PlayerView {
public:
    PhomPlayerView();

    /// As the shared seat, and also scales the ring with the picture, hides the badge and shows the
    /// record's picture. The leave mark stays.
    void setData(const PlayerRoom& data) override;
    /// Shows the ring and starts it: `maxTime` seconds, `beginTime` of them gone.
    void setCountDown(double maxTime, double beginTime = 0);
    void stopCountDown();
    [[nodiscard]] double getTime() const { return countDown->getTime(); }

    eng::Ref<CountDownPlayer> countDown;

protected:
    PhomPlayerView(const Placement& placement);
    /// Lays the ring over the avatar at the picture's scale.
    void placeRing(CountDownPlayer& ring) const;

private:
    Placement placement_;
};

} // namespace game
