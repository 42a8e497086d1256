#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

using CardIds = std::vector<std::string>;

/// The readers of the members that the session objects of every card table share. A member that is
/// missing or of another type reads as empty.
struct SessionFields {
    /// A list of card identifiers.
    static CardIds cardList(eng::JsonView list);
    /// A list of player ids.
    static std::vector<std::int64_t> idList(eng::JsonView list);
    /// A member key that names a player id; none for a key that is not a whole number.
    static std::optional<std::int64_t> idKey(std::string_view key);
};

} // namespace game
