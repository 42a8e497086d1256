/*
 * Changes the amount by one chip or key, then caps it: 12 and "5" make 125, which a balance of 100
 * cuts to 100.
 */
#include "game/controller/logic/BetAmount.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
}

void BetAmount::choose(std::int64_t amount, std::int64_t balance) {
    value_ = std::max<std::int64_t>(amount, 0);
    cap(balance);
}

void BetAmount::press(std::string_view key, std::int64_t balance) {
    if (key.size() == 1 && key[0] >= '0' && key[0] <= '9') {
        const int digit = key[0] - '0';
        // An amount past any balance is capped below; the arithmetic itself must not overflow.
        value_ = value_ > (kMax - digit) / 10 ? kMax : value_ * 10 + digit;
    } else if (key == THOUSANDS) {
        // Above kMax / 1000 the product would overflow.
        value_ = value_ > kMax / 1000 ? kMax : value_ * 1000;
    } else if (key == BACKSPACE) {
        value_ /= 10;
    }
    cap(balance);
}

void BetAmount::cap(std::int64_t balance) {
    // A negative balance counts as 0, which also keeps the bounds of clamp in order.
    value_ = std::clamp<std::int64_t>(value_, 0, std::max<std::int64_t>(balance, 0));
}

} // namespace game
