#pragma once

#include <cstdint>
#include <string_view>

namespace game {

/// The amount of a bet as a player builds it on chips and a keypad, never above the balance given
/// with each step: a chip sets it, a digit is written after its digits, ".000" multiplies it by a
/// thousand and backspace drops its last digit.
class BetAmount {
public:
    static constexpr std::string_view BACKSPACE = "backspace";
    static constexpr std::string_view THOUSANDS = ".000";

    [[nodiscard]] std::int64_t value() const { return value_; }
    void clear() { value_ = 0; }
    /// A chip's value; the all-in chip passes the balance.
    void choose(std::int64_t amount, std::int64_t balance);
    /// A key of the keypad: "0" to "9", THOUSANDS or BACKSPACE; any other key only caps.
    void press(std::string_view key, std::int64_t balance);

private:
    void cap(std::int64_t balance);
    std::int64_t value_ = 0;
};

} // namespace game
