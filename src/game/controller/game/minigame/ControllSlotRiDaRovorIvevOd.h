#pragma once

#include "engine/core/Clock.h"
#include "game/controller/game/minigame/ControllSlot20.h"

#include <vector>

namespace game {

/// The controller of Vo Va Zadad Uzuz Ar, the server game "slotax1to5": the two phases of each spin,
/// and its bonus. A bonus that starts opens the pick 3.2 s later; the pick goes to the server; the
/// finished bonus goes to the pick, and from then until the next spin the spin's status reaches the
/// reels 2 s late, so that the reveal is seen before the result. Every wait ends with the screen.
class ControllSlotRiDaRovorIvevOd final : public ControllSlot20 {
public:
    static constexpr eng::Millis BONUS_AFTER = 3200;
    static constexpr eng::Millis HELD_AFTER_BONUS = 2000;

    ControllSlotRiDaRovorIvevOd();
    void spinHK(const eng::Event& event) override;
    void choose();
    /// A bonus has finished since the last spin was asked for.
    [[nodiscard]] bool ktEndMiniGame() const { return ktEndMiniGame_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void forwardResult(eng::JsonView data) override;
    void onPush(std::string_view method, eng::JsonView data) override;

private:
    void wait(eng::Millis ms, std::function<void()> fn);

    bool ktEndMiniGame_ = false;
    std::vector<eng::TimerId> waits_;
};

} // namespace game
