#pragma once

#include "game/view/BaseScreen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class TileGrid;

/// The SMS panel of the top-up dialog: a short code, a carrier and an amount picked on tiles, from
/// which it composes the message to send (the Viettel template for Viettel, the other carriers'
/// template with the amount in thousands) and shows how to send it; on a phone its confirm opens the
/// SMS composer with the message filled in. It sends nothing to the server, which confirms a paid
/// SMS later ("SmsCharge"). The amount is cleared after each pick, so that the same one can be picked
/// again.
class NapSms final : public BaseScreen {
public:
    static const std::vector<std::string> arrDauSo, arrNhaMang;
    static const std::vector<std::int64_t> arrMoney;
    static constexpr float kAmountW = 217, kAmountH = 253;
    NapSms();
    ~NapSms() override;

    /// The message for an amount and a carrier: the template of the carrier with the player's id.
    [[nodiscard]] static std::string cuPhap(const std::string& vendor, std::int64_t money, std::int64_t playerId);

    [[nodiscard]] const std::string& mobile() const { return mobile_; }
    [[nodiscard]] const std::string& vendor() const { return vendor_; }
    [[nodiscard]] std::int64_t money() const { return money_; }
    [[nodiscard]] const std::string& strCuPhap() const { return strCuPhap_; }
    [[nodiscard]] TileGrid& carriers() const { return *carriers_; }
    [[nodiscard]] TileGrid& amounts() const { return *amounts_; }

protected:
    void _addToStage() override;

private:
    void _chooseAmount();

    double heso;
    std::string mobile_, vendor_, strCuPhap_;
    std::int64_t money_ = 0;
    bool listening_ = false;
    eng::Ref<TileGrid> codes_, carriers_, amounts_;
};

} // namespace game
