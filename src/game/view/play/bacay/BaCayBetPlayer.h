#pragma once

#include "engine/ui/Label.h"
#include "game/view/BaseScreen.h"

#include <cstdint>

namespace game {

/// The plate of a Ba Cây seat's stake against the bank: the coin half outside its left end and the
/// amount in the short form beside it.
class BaCayBetPlayer final : public BaseScreen {
public:
    BaCayBetPlayer();
    void setMoneyBet(std::int64_t money);
    [[nodiscard]] const std::string& text() const { return amount_->text(); }

private:
    eng::Ref<eng::Label> amount_;
};

} // namespace game
