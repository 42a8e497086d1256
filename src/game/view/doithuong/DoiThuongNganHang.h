#pragma once

#include "game/view/BaseScreen.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {
class Button;
}

namespace game {

class TileGrid;

/// The bank cash-out panel of the prize exchange, 750 × 500: a paged strip of ten banks and a paged
/// grid of seven amounts, each a choice of its own, and a confirm button. No tab leads to it, and it
/// sends nothing: a choice and the confirm only play the click.
class DoiThuongNganHang final : public BaseScreen {
public:
    static constexpr float kWidth = 750, kHeight = 500;
    static const std::vector<std::string_view> kBanks;
    static const std::vector<std::int64_t> kAmounts;
    DoiThuongNganHang();

    [[nodiscard]] TileGrid& banks() const { return *banks_; }
    [[nodiscard]] TileGrid& amounts() const { return *amounts_; }
    [[nodiscard]] eng::Button& confirmButton() const { return *confirm_; }

private:
    eng::Ref<TileGrid> banks_, amounts_;
    eng::Ref<eng::Button> confirm_;
};

} // namespace game
