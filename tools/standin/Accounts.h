#pragma once

#include "Account.h"

#include <map>
#include <memory>
#include <string>

namespace standin {

/// The stand-in's players: registration rules, look-up by name (without regard to case), id or token.
class Accounts {
public:
    /// Why a new account cannot have these, as the player reads it; empty when it can.
    [[nodiscard]] std::string refusal(const std::string& username, const std::string& password,
                                      const std::string& phone) const;
    /// Adds an account with the starting balances of a new player; the caller checked `refusal`.
    Account& add(const std::string& username, const std::string& password, const std::string& phone = "");

    [[nodiscard]] Account* find(const std::string& username);
    [[nodiscard]] Account* byId(PlayerId id);
    [[nodiscard]] Account* byToken(const std::string& token);
    [[nodiscard]] std::size_t size() const { return byId_.size(); }

    static constexpr std::int64_t kStartMoney = 1'000'000;
    static constexpr std::int64_t kStartTestMoney = 5'000'000;
    /// The built-in pictures, "avatar1.png" to "avatar62.png".
    static constexpr std::int64_t kAvatars = 62;

private:
    PlayerId nextId_ = 1001;
    std::map<PlayerId, std::unique_ptr<Account>> byId_;
    std::map<std::string, Account*> byName_; // lower-case names
};

} // namespace standin
