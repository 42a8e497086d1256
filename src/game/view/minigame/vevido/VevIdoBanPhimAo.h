#pragma once

#include "game/view/BaseScreen.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace eng {
class Button;
}

namespace game {

/// The bet keypad of the older Ror Ere panel and of the match prediction: a page of nine chips with
/// the other-amount key, or a page of digits, backspace and "000" with the chip key, and the cancel
/// and accept keys beside both. It keeps no amount: each key raises DATA on the keypad with
/// {type, value} (type 1: a chip's amount as a number; type 0: "0" to "9", "back" or "1000" as
/// text), cancel raises CANCLE and accept COMPLETE, none of them bubbling. Its host shows and hides
/// it; the page it was left on stays.
class VevIdoBanPhimAo final : public BaseScreen {
public:
    static constexpr std::string_view DATA = "sendDataBanPhim";
    static constexpr std::string_view CANCLE = "cancle_banphim";
    static constexpr std::string_view COMPLETE = "complete_banphim";
    static constexpr float WIDTH = 495, HEIGHT = 200;
    static constexpr std::array<std::int64_t, 9> CHIPS = {1000,    5000,      10'000,    50'000,    100'000,
                                                          500'000, 1'000'000, 5'000'000, 10'000'000};
    /// The digit page, row by row: the values its keys send.
    static constexpr std::array<std::string_view, 12> KEYS = {"1", "2",    "3", "back", "4", "5",
                                                              "6", "1000", "7", "8",    "9", "0"};

    VevIdoBanPhimAo();
    ~VevIdoBanPhimAo() override;

    void showButtonMoney();
    void showButtonNumber();
    [[nodiscard]] bool numberShown() const;

    [[nodiscard]] eng::Button& chip(int index) const { return *chips_.at(std::size_t(index)); }
    /// A key of the digit page, in the order of KEYS.
    [[nodiscard]] eng::Button& key(int index) const { return *keys_.at(std::size_t(index)); }
    /// The key of `value` ("0" to "9", "back", "1000").
    [[nodiscard]] eng::Button& key(std::string_view value) const;
    [[nodiscard]] eng::Button& otherButton() const { return *btnSoKhac_; }
    [[nodiscard]] eng::Button& chipButton() const { return *btnChon_; }
    [[nodiscard]] eng::Button& cancelButton() const { return *btnHuy_; }
    [[nodiscard]] eng::Button& acceptButton() const { return *btnDongY_; }

private:
    eng::Ref<eng::Node> groupMoney_, groupNumber_;
    std::array<eng::Ref<eng::Button>, 9> chips_;
    std::array<eng::Ref<eng::Button>, 12> keys_;
    eng::Ref<eng::Button> btnSoKhac_, btnChon_, btnHuy_, btnDongY_;
};

} // namespace game
