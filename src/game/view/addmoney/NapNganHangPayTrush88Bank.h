#pragma once

#include "game/view/BaseScreen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class TileGrid;

/// The bank-gateway panel of the top-up dialog: a paged strip of the banks that the HTTP API listed
/// (or the built-in ones) and pages of amounts, each with the VIZ it brings at `perCardBank`. An
/// amount picked after a bank pushes "ADD_MONEY_PAY_TRUST_88BANK" {amount, bank_code}; one picked
/// before any bank shows "Bạn chưa chọn ngân hàng". No amount stays marked.
class NapNganHangPayTrush88Bank final : public BaseScreen {
public:
    static const std::vector<std::int64_t> arrMoney;
    static constexpr float kBankW = 160, kBankH = 73, kAmountW = 217, kAmountH = 253;
    NapNganHangPayTrush88Bank();
    ~NapNganHangPayTrush88Bank() override;

    [[nodiscard]] const std::string& bankCode() const { return bank_code; }
    [[nodiscard]] TileGrid& banks() const { return *banks_; }
    [[nodiscard]] TileGrid& amounts() const { return *amounts_; }

protected:
    void _addToStage() override;

private:
    void _chooseAmount();

    std::string bank_code;
    eng::Ref<TileGrid> banks_, amounts_;
};

} // namespace game
