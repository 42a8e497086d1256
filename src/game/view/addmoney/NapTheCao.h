#pragma once

#include "game/view/addmoney/NapTheForm.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class ItemMenhGia;
class TileGrid;

/// The carrier-card panel of the top-up dialog: the carriers that the switches allow, a fixed table
/// of what each card value brings (one đồng gives one VIZ), and the card form. Its confirm checks the
/// serial, the secret code, the carrier and the captcha answer, in that order, and pushes
/// "add_money_with_card". No carrier is chosen when it shows; the tile "MOBIPHONE" stands for the
/// carrier "MOBIFONE".
class NapTheCao final : public NapTheForm {
public:
    static const std::vector<std::int64_t> arrMenhGia;
    NapTheCao();
    ~NapTheCao() override;

    void _confirm() override;
    [[nodiscard]] const std::string& vendor() const { return vendor_; }
    [[nodiscard]] TileGrid& carriers() const { return *carriers_; }
    [[nodiscard]] const std::vector<eng::Ref<ItemMenhGia>>& rows() const { return rows_; }

protected:
    void _addToStage() override;

private:
    void _chooseCarrier();

    std::string vendor_;
    eng::Ref<TileGrid> carriers_;
    std::vector<eng::Ref<ItemMenhGia>> rows_;
};

} // namespace game
