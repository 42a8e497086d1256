#pragma once

#include "game/view/BaseScreen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class TileGrid;

/// The phone cards of the prize exchange: the seven face values, each for the three carriers, in a
/// paged grid of prize tiles priced at the face value times `perCashout`. Choosing a card asks for a
/// confirmation; OK pushes "cashout_card" {vendor, money} for the controller, and any answer clears
/// the choice. The client does not compare the price with the balance: the server decides.
class DoiThuongTheCao final : public BaseScreen {
public:
    static const std::vector<std::int64_t> kFaceValues;
    static const std::vector<std::string> kCarriers;
    DoiThuongTheCao();

    /// The price of a card in VIZ: v + v × (perCashout − 1), cut toward zero.
    [[nodiscard]] static std::int64_t price(std::int64_t faceValue, double perCashout);
    [[nodiscard]] TileGrid& grid() const { return *grid_; }

private:
    void _choose();

    eng::Ref<TileGrid> grid_;
};

} // namespace game
