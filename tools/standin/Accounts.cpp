/*
 * Keeps the players in memory and decides which registrations are acceptable. `byId_` owns the
 * accounts and `byName_` points into them under lower-case names, so both maps must change
 * together. A caller asks `refusal` first and calls `add` only when the answer is empty, since
 * `add` checks nothing itself.
 */
#include "Accounts.h"

#include <algorithm>
#include <cctype>

namespace standin {

namespace {

// Taking `unsigned char` matters: `tolower` is undefined for negative values, which bytes above
// 127 can be as plain `char`.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool nameCharacter(unsigned char c) { return std::isalnum(c) || c == '_'; }

} // namespace

std::string Accounts::refusal(const std::string& username, const std::string& password,
                              const std::string& phone) const {
    if (username.size() < 3 || username.size() > 20 ||
        !std::all_of(username.begin(), username.end(), [](unsigned char c) { return nameCharacter(c); }))
        return "Tên đăng nhập phải có từ 3 đến 20 ký tự: chữ cái không dấu, chữ số hoặc dấu gạch dưới";
    if (byName_.contains(lower(username))) return "Tên đăng nhập đã tồn tại";
    if (password.size() < 6 || password.size() > 30) return "Mật khẩu phải có từ 6 đến 30 ký tự";
    // The phone is optional. A leading '+' is skipped by the digit check but counts towards the
    // length of 9 to 13.
    const bool phoneOk = phone.empty() || (phone.size() >= 9 && phone.size() <= 13 &&
                                           std::all_of(phone.begin() + (phone[0] == '+'), phone.end(),
                                                       [](unsigned char c) { return std::isdigit(c); }));
    if (!phoneOk) return "Số điện thoại không hợp lệ";
    return {};
}

Account& Accounts::add(const std::string& username, const std::string& password, const std::string& phone) {
    auto account = std::make_unique<Account>();
    // The id also picks the picture: 1001 gives 1 + 1001 % 62 = 10, "avatar10.png".
    account->id = nextId_++;
    account->username = username;
    account->password = password;
    account->displayName = username;
    account->phone = phone;
    // A new player starts with one of the built-in pictures, as the service gives one.
    account->avatarUrl = "avatar" + std::to_string(1 + account->id % kAvatars) + ".png";
    account->money = kStartMoney;
    account->testMoney = kStartTestMoney;
    // Taken before the move below, which leaves `account` null.
    Account& added = *account;
    byName_[lower(username)] = &added;
    byId_.emplace(added.id, std::move(account));
    return added;
}

Account* Accounts::find(const std::string& username) {
    auto it = byName_.find(lower(username));
    return it == byName_.end() ? nullptr : it->second;
}

Account* Accounts::byId(PlayerId id) {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second.get();
}

Account* Accounts::byToken(const std::string& token) {
    // Accounts that have not logged in hold an empty token, so an empty argument would match one
    // of them.
    if (token.empty()) return nullptr;
    for (auto& [id, account] : byId_)
        if (account->token == token) return account.get();
    return nullptr;
}

} // namespace standin
