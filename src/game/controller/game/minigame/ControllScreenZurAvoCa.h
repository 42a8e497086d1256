#pragma once

#include "engine/core/Clock.h"
#include "game/view/BaseControllScreen.h"

#include <string_view>

namespace game {

/// The protocol controller of a Zed Eza view (the floating window or the full-screen table): while
/// it is on the stage it sends the round-state request on every "ZuravoGetInfo" of the bus and then
/// every 3 s counted from the last one sent, sends the stakes that the views announce, and hands the
/// game's two pushes to the views with `sendData` (the start push with an empty object). It reads no
/// reply and keeps no state of the round.
class ControllScreenZurAvoCa final : public BaseControllScreen {
public:
    static constexpr std::string_view UPDATE_FOR_PLAYER = "ZuravoUpdateMatchStatusForPlayer";
    static constexpr std::string_view START_GAME = "ZuravoNotifyStartGame";
    static constexpr eng::Millis kPollMs = 3000;

    ControllScreenZurAvoCa();

    [[nodiscard]] bool pollPending() const { return pollTimer_ != 0; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void _sendZurAvoGetInfo();
    /// {selection, moneyValue}, sent unchanged: the checks are the views'. One announcement is one
    /// stake: the first controller that hears it sends it and stops it for the others, so that with
    /// both Zed Eza views open a tap is not staked twice.
    void _sendZuravoAddBet(const eng::Event& event);

    eng::TimerId pollTimer_ = 0;
};

} // namespace game
