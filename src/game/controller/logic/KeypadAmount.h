#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

/// The amount that a host of the bet keypad builds from its keys, held as the digits typed so far:
/// empty until a key is pressed. A chip (type 1) puts its value in place of the digits, "back" drops
/// the last digit, "1000" multiplies the amount by a thousand (an empty one gives 0) and a digit is
/// written after the others. After every key an amount above the balance becomes the balance.
class KeypadAmount {
public:
    static constexpr int TYPE_KEY = 0, TYPE_CHIP = 1;
    static constexpr std::string_view BACK = "back";
    static constexpr std::string_view THOUSANDS = "1000";

    void clear() { digits_.clear(); }
    /// "0", as an entry starts on the older panel.
    void startAtZero() { digits_ = "0"; }
    /// A key event of the keypad, {type, value}; what it cannot read changes nothing but the cap.
    void press(eng::JsonView key, std::int64_t balance);

    [[nodiscard]] bool empty() const { return digits_.empty(); }
    [[nodiscard]] const std::string& digits() const { return digits_; }
    /// The amount; 0 when empty.
    [[nodiscard]] std::int64_t value() const;

private:
    std::string digits_;
};

} // namespace game
