#pragma once

#include "game/view/BaseControllScreen.h"

#include <string_view>

namespace game {

/// The protocol controller of the live Ror Ere window: while it is on the stage it sends one state
/// request, sends the state requests and bets that the table announces on the bus, and hands the
/// game's three pushes to the views with `sendData` (the start push with an empty object). It
/// reads no reply and keeps no state.
class ControllScreenVevIdo final : public BaseControllScreen {
public:
    static constexpr std::string_view UPDATE_FOR_PLAYER = "VevidoUpdateMatchStatusForPlayer";
    static constexpr std::string_view UPDATE_FOR_ALL = "VevidoUpdateMatchInfoForAll";
    static constexpr std::string_view START_GAME = "VevidoNotifyStartGame";

    ControllScreenVevIdo();

    /// {selection, money}: sent only for a known side and an amount above 0.
    void sendVevIdoAddBet(const eng::Event& event);
    void sendVevIdoGetInfo(const eng::Event& event);

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;
};

} // namespace game
