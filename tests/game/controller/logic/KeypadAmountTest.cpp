/*
 * Checks the amount that a keypad builds from JSON key messages, both as the digits shown and as a
 * number. Each press gets the current balance and caps the amount at it. An empty amount and the
 * digit "0" are different states, although an empty one has the value 0.
 */
#include "game/controller/logic/KeypadAmount.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using game::KeypadAmount;

namespace {
// The two kinds of message differ in type and in how the value is sent: a chip has type 1 and a
// number, a key has type 0 and text.
eng::Json chip(std::int64_t value) { return {{"type", 1}, {"value", value}}; }
eng::Json key(const char* value) { return {{"type", 0}, {"value", value}}; }
} // namespace

TEST(KeypadAmount, BuildsTheAmountAsTheKeysAreTypedAndCapsItAtTheBalance) {
    struct Case {
        const char* what;
        bool fromZero;
        std::vector<eng::Json> keys;
        std::int64_t balance;
        const char* digits;
    };
    // Key "1000" appends three zeros, so 5 becomes 5000, and a following 2 makes 50002, or 30000
    // under that balance. A chip replaces what was typed, but a digit after it is appended:
    // 100'000 and 5 give 1000005. Messages of the wrong shape change nothing.
    const std::vector<Case> cases = {
        {"5 then three zeros", false, {key("5"), key("1000")}, 1'000'000, "5000"},
        {"5, three zeros, 2", false, {key("5"), key("1000"), key("2")}, 1'000'000, "50002"},
        {"the same with 30.000", false, {key("5"), key("1000"), key("2")}, 30'000, "30000"},
        {"a digit after a chip is written after it", false, {chip(100'000), key("5")}, 2'000'000, "1000005"},
        {"and capped", false, {chip(100'000), key("5")}, 600'000, "600000"},
        {"a chip above the balance is the balance", false, {chip(10'000'000)}, 12'345, "12345"},
        {"three zeros on nothing is 0", false, {key("1000")}, 5000, "0"},
        {"back on nothing stays empty", false, {key("back")}, 5000, ""},
        {"back on 0 empties it", true, {key("back")}, 5000, ""},
        {"back drops the last digit only", false, {key("4"), key("0"), key("back")}, 5000, "4"},
        {"a chip replaces the digits", false, {key("7"), chip(1000)}, 5000, "1000"},
        {"a zero balance caps everything to 0", false, {chip(1000)}, 0, "0"},
        {"the key 000 is sent as 1000, not 000", false, {key("4"), key("000")}, 5000, "4"},
        {"a chip sent as text is no chip", false, {{{"type", 1}, {"value", "abc"}}}, 5000, ""},
        {"no type", false, {{{"value", "4"}}}, 5000, ""},
    };
    for (const auto& c : cases) {
        KeypadAmount amount;
        if (c.fromZero) amount.startAtZero();
        for (const auto& k : c.keys) amount.press(k, c.balance);
        EXPECT_EQ(amount.digits(), c.digits) << c.what;
    }
}

TEST(KeypadAmount, NeitherManyDigitsNorThousandsOverflow) {
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    KeypadAmount amount;
    // The largest value has 19 digits and is below 19 nines, so the cap is reached at the 19th
    // key; the other presses must hold it there without wrapping round.
    for (int i = 0; i < 30; ++i) amount.press(key("9"), kMax);
    EXPECT_EQ(amount.value(), kMax);
    for (int i = 0; i < 5; ++i) amount.press(key("1000"), kMax);
    EXPECT_EQ(amount.value(), kMax);
    amount.clear();
    EXPECT_TRUE(amount.empty());
    EXPECT_EQ(amount.value(), 0);
}
