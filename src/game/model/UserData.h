#pragma once

#include "engine/core/Owner.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// What the client remembers of the login and the sound across runs, in the store "userdata". The
/// password goes to the system keyring only, and is not remembered where there is none.
class UserData {
public:
    /// The user name of the last successful login by user name and password.
    static constexpr std::string_view USER_NAME = "username";
    /// That login's password: kept in the keyring, never in "userdata".
    static constexpr std::string_view PASS_WORK = "passwork";
    /// "0" sound on, "1" muted.
    static constexpr std::string_view SOUND = "sound";
    /// Never written.
    static constexpr std::string_view TOKEN = "token";

    static void save(std::string_view key, const std::string& value);
    /// The stored text, or nothing; the password always gives nothing here (see the other form).
    static std::optional<std::string> load(std::string_view key);
    /// Any key, the password included; `done` runs with the value unless `owner` has gone first.
    static void load(const eng::Owner& owner, std::string_view key,
                     std::function<void(std::optional<std::string>)> done);
    static void clear();
};

} // namespace game
