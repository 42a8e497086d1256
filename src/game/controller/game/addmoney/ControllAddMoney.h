#pragma once

#include "engine/core/Json.h"
#include "engine/core/Owner.h"
#include "game/view/BaseControllScreen.h"

#include <cstdint>
#include <string_view>

namespace game {

/// The top-up dialog's invisible controller. While on the stage it sends what the panels announce:
/// a card ("purchase_money", "137"), a Viettel card of a chosen value ("loangNgoangPayCard", "176"),
/// a bank payment ("purchase_pay_trust_88bank", "169") and an exchange of VIZ into XU
/// ("purchase_test_money", "37"). It tells the player what was credited (a card, a second step, an
/// SMS that the server confirms), opens the payment site a bank payment leads to, hands the card
/// panels the outcome of a card ("137" {kt}) and the server's second-step pushes as screen data, and
/// hides the busy overlay that a second step's answer left up. A failure is shown centrally.
class ControllAddMoney final : public BaseControllScreen {
protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void onPush(std::string_view method, eng::JsonView data);
    void onReply(std::string_view callId, eng::JsonView data);
    /// Tells the page (web) or the analytics (phones) of a credit, under the given event names.
    void reportCredit(std::int64_t amount, const char* webFunction, const char* mobileEvent) const;

    eng::Owner onStage_;
};

} // namespace game
