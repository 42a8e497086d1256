#pragma once

#include <string>
#include <string_view>

namespace game {

/// How an agent's bank account shows to other players.
struct BankAccount {
    static constexpr int kShownTail = 3;
    /// The account number with every character but the last three replaced by "*", one star for
    /// each character (not byte); three characters or fewer show as they are.
    ///
    ///     BankAccount::mask("0123456789") == "*******789"
    static std::string mask(std::string_view number);
};

} // namespace game
