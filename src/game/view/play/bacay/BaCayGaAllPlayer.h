#pragma once

#include "engine/ui/Label.h"
#include "game/view/BaseScreen.h"

#include <cstdint>

namespace game {

/// The group pot in the middle of the table: its icon and the amount in it.
class BaCayGaAllPlayer final : public BaseScreen {
public:
    BaCayGaAllPlayer();
    void setMoney(std::int64_t money);
    [[nodiscard]] const std::string& text() const { return amount_->text(); }

    static constexpr float kIcon = 30;

private:
    eng::Ref<eng::Label> amount_;
};

} // namespace game
