#pragma once

#include "game/view/BaseScreen.h"

#include <cstdint>
#include <string>

namespace eng {
class Label;
}

namespace game {

/// The amount being typed on the older Ror Ere panel, in a centred label of 145 × 35 laid over the
/// chosen side's bet button, in dark red on its gold: "0" at first, then the amount in the grouped money form.
class VevIdoInputMoney final : public BaseScreen {
public:
    static constexpr float WIDTH = 145, HEIGHT = 35;
    VevIdoInputMoney();
    void setMoney(std::int64_t money);
    [[nodiscard]] std::string text() const;

private:
    eng::Ref<eng::Label> label_;
};

} // namespace game
