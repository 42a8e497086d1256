#pragma once

#include "engine/text/TextField.h"
#include "game/view/BaseScreen.h"

#include <cstdint>

namespace game {

/// A number of chi, or an amount of money, beside a Mậu Binh seat: green for a gain, red for a loss,
/// white for nothing; it rises 40 pixels in a second and then clears, the widget staying visible.
class MauBinhEffectChi : public BaseScreen {
public:
    MauBinhEffectChi();

    void setChi(std::int64_t n);
    void setMoney(std::int64_t amount);

    [[nodiscard]] const std::string& text() const { return field_->text(); }
    [[nodiscard]] eng::Color colour() const { return field_->format().color; }
    [[nodiscard]] float textY() const { return field_->y(); }

    static constexpr float kWidth = 200, kHeight = 40, kRise = 40;
    static constexpr double kRiseSeconds = 1;

private:
    void rise(const std::string& text, std::int64_t sign);

    eng::Ref<eng::TextField> field_;
};

} // namespace game
