#pragma once

#include "engine/core/Owner.h"
#include "game/view/BaseControllScreen.h"

namespace game {

/// The prize exchange's invisible controller: while on the stage it sends a phone-card cash-out
/// ("cash_out_card", "104") for each "cashout_card" event and shows the server's notice of a
/// successful one; a failed one is shown centrally and only logged here.
class ControllDoiThuong final : public BaseControllScreen {
protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    eng::Owner onStage_;
};

} // namespace game
