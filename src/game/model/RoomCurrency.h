#pragma once

#include <cstdint>
#include <limits>
#include <string_view>

namespace game {

/// The balance of a record (a seated player or the logged-in one) in a room's currency: `money` for
/// "money", `test_money` for "test_money", `CustomMoney` for any other value.
template <class Record>
std::int64_t& roomBalance(Record& record, std::string_view currencyType) {
    if (currencyType == "money") return record.money;
    if (currencyType == "test_money") return record.test_money;
    return record.CustomMoney;
}

template <class Record>
std::int64_t roomBalance(const Record& record, std::string_view currencyType) {
    return roomBalance(const_cast<Record&>(record), currencyType);
}

/// A balance moved by an amount that the server named, which may be any number: the result stops at
/// the ends of the range instead of wrapping.
inline std::int64_t movedBalance(std::int64_t balance, std::int64_t amount) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(balance, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

} // namespace game
