/*
 * Applies keypad events to an amount kept as decimal text. An event first edits the digits, then
 * the result is read back as a number and cut to the balance, so no event leaves an amount above
 * the balance it was given.
 */
#include "game/controller/logic/KeypadAmount.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {
constexpr std::int64_t kKeypadMax = std::numeric_limits<std::int64_t>::max();
}

std::int64_t KeypadAmount::value() const {
    std::int64_t out = 0;
    for (char c : digits_) {
        const int digit = c - '0';
        // More digits than any balance has: the cap that follows takes it down.
        if (out > (kKeypadMax - digit) / 10) return kKeypadMax;
        // Cannot overflow: the check above leaves room for one more digit.
        out = out * 10 + digit;
    }
    return out;
}

void KeypadAmount::press(eng::JsonView key, std::int64_t balance) {
    const std::int64_t type = key["type"].i64(-1);
    eng::JsonView arg = key["value"];
    if (type == TYPE_CHIP && arg.isNumber()) {
        // A negative chip counts as 0.
        digits_ = std::to_string(std::max<std::int64_t>(arg.i64(), 0));
    } else if (type == TYPE_KEY && arg.isString()) {
        const std::string text = arg.str();
        if (text == BACK) {
            if (!digits_.empty()) digits_.pop_back();
        } else if (text == THOUSANDS) {
            const std::int64_t now = value();
            digits_ = std::to_string(now > kKeypadMax / 1000 ? kKeypadMax : now * 1000);
        } else if (text.size() == 1 && text[0] >= '0' && text[0] <= '9') {
            // Leading zeros stay: "0" then "5" gives "05", which reads as 5.
            digits_ += text;
        }
    }
    const std::int64_t cap = std::max<std::int64_t>(balance, 0);
    if (value() > cap) digits_ = std::to_string(cap);
}

} // namespace game
