/*
 * Feeds key presses to a BetAmount and checks the resulting amount, which must stay between 0 and
 * the balance.
 */
#include "game/controller/logic/BetAmount.h"

#include <gtest/gtest.h>

#include <limits>

using game::BetAmount;

TEST(BetAmount, KeysBuildTheAmountAndTheBalanceCapsEveryStep) {
    struct Case {
        std::int64_t start, balance;
        std::vector<std::string> keys;
        std::int64_t result;
    };
    // A digit key computes amount * 10 + digit: 10'000 and "5" give 100'005, kept under a balance
    // of 150'000 but cut to 90'000 under one of 90'000. Backspace removes one digit, not one key,
    // so 50'000 becomes 5'000. In the last case the multiplication itself would overflow, and the
    // result must be the balance.
    const std::vector<Case> cases = {
        {0, 1'000'000, {"5", "0", ".000"}, 50'000},
        {0, 1'000'000, {"5", "0", ".000", "backspace"}, 5'000},
        {1231, 1'000'000, {"backspace"}, 123},
        {7, 1'000'000, {"backspace"}, 0},
        {0, 1'000'000, {"backspace"}, 0},
        {0, 12'000, {"9", "9", "9", "9", "9"}, 12'000},
        {0, 12'000, {"9", "9", "9", "9", "9", "1"}, 12'000},
        {0, 0, {"5"}, 0},
        {10'000, 150'000, {"5"}, 100'005},
        {10'000, 90'000, {"5"}, 90'000},
        {std::numeric_limits<std::int64_t>::max() / 3,
         std::numeric_limits<std::int64_t>::max(),
         {"9", ".000"},
         std::numeric_limits<std::int64_t>::max()},
    };
    for (const auto& c : cases) {
        BetAmount amount;
        // The start is chosen under the largest balance, so that the capping seen comes from press
        // alone.
        amount.choose(c.start, std::numeric_limits<std::int64_t>::max());
        for (const auto& key : c.keys) amount.press(key, c.balance);
        EXPECT_EQ(amount.value(), c.result) << c.start;
    }
    BetAmount chip;
    chip.choose(50'000, 12'000);
    EXPECT_EQ(chip.value(), 12'000);
    chip.choose(-5, 12'000);
    EXPECT_EQ(chip.value(), 0);
}
