/*
 * Small converters from JSON lists and member keys to card identifiers and player ids.
 */
#include "game/controller/playgame/SessionFields.h"

#include <charconv>

namespace game {

CardIds SessionFields::cardList(eng::JsonView list) {
    CardIds out;
    list.forEach([&](eng::JsonView card) { out.push_back(card.str()); });
    return out;
}

std::vector<std::int64_t> SessionFields::idList(eng::JsonView list) {
    std::vector<std::int64_t> out;
    list.forEach([&](eng::JsonView id) { out.push_back(id.i64()); });
    return out;
}

std::optional<std::int64_t> SessionFields::idKey(std::string_view key) {
    std::int64_t id = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
    // Both checks are needed: `ec` catches an empty key or an id too large for 64 bits, the end
    // check a key such as "12x".
    if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return id;
}

} // namespace game
