#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The texts that replace the game server's error keys in the error toast.
class ConfigError {
public:
    /// Error key, matched exactly, to its text.
    static const std::map<std::string, std::string, std::less<>>& DataLanguage();
    /// The text for `key`, or nothing when the map lacks it.
    static std::optional<std::string> textFor(std::string_view key);
};

} // namespace game
