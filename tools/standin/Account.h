#pragma once

#include <cstdint>
#include <string>

namespace standin {

using PlayerId = std::int64_t;

/// One player of the stand-in, held in memory with play money only.
struct Account {
    PlayerId id = 0;
    std::string username;
    std::string password;
    std::string displayName;
    std::string phone;
    std::string avatarUrl;
    std::int64_t money = 0;     // VIZ
    std::int64_t testMoney = 0; // XU
    std::int64_t vipPoint = 0;
    /// Spins of the wheel of fortune held on the account.
    std::int64_t wheel2Spins = 0;
    std::int64_t exp = 0;
    int level = 1;
    bool verified = false;
    /// Handed out by a login; a token login must show it again.
    std::string token;
};

} // namespace standin
