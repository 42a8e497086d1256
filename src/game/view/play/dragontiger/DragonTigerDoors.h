#pragma once

#include <cstdint>
#include <string_view>

namespace game {

/// What the table asks of a group of Dragon Tiger doors: each group acts on the choice keys of its
/// own doors and ignores every other key. A group dispatches CHOOSE_TYPE with {type, localX, localY},
/// the point being the centre of the tapped door in its parent's space.
class DragonTigerDoors {
public:
    static constexpr std::string_view CHOOSE_TYPE = "choose_type";

    virtual ~DragonTigerDoors() = default;
    virtual void setMoneyPlayer(std::string_view key, std::int64_t amount) = 0;
    virtual void setMoneyAllPlayer(std::string_view key, std::int64_t amount) = 0;
    virtual void setWin(std::string_view key) = 0;
    virtual void setDefault() = 0;
};

} // namespace game
