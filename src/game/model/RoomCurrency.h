#pragma once

#include <cstdint>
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

} // namespace game
