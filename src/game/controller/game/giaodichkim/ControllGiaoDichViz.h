#pragma once

#include "engine/core/Owner.h"
#include "game/view/BaseControllScreen.h"

#include <string_view>

namespace game {

/// The agency trading dialog's invisible controller. While on the stage it turns the dialog's and
/// its forms' events into requests: "TransferMoney" ("136") and "SEND_MESS_TO_PLAYER" (as
/// "SendMsgToPlayerId", "135"), both with the captcha fields and their ids and amounts as numbers;
/// "get_seller" ("GetSellers", "128"), "get_buyer" ("GetBuyers", "129") and the agent lists'
/// "GetAgencies" ("173", with `isSeller`). It hands the three list replies back with `sendData`:
/// "128" and "129" as {data: the `Partner` records}, "173" as {data: the reply's list}. A reply
/// that carries no list is an empty one; a failed reply is only logged, the player has seen the
/// central error message.
class ControllGiaoDichViz final : public BaseControllScreen {
protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void on(std::string_view event, void (*send)(eng::JsonView data));
    eng::Owner onStage_;
};

} // namespace game
