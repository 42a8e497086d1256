#pragma once

#include "engine/display/NineSlice.h"
#include "engine/ui/Label.h"
#include "game/view/BaseScreen.h"

#include <cstdint>

namespace game {

/// The badge of money won or lost over a seat: "+" and the amount for a win, the amount otherwise.
class XocDiaWin : public BaseScreen {
public:
    XocDiaWin();
    void setMoney(std::int64_t money);
    [[nodiscard]] const std::string& text() const { return label_->text(); }

    static constexpr float kWidth = 120, kHeight = 26;

private:
    eng::Ref<eng::NineSlice> background_;
    eng::Ref<eng::Label> label_;
};

} // namespace game
