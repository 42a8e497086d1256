#pragma once

#include "engine/display/Image.h"
#include "game/view/BaseScreen.h"

#include <cstdint>
#include <string>

namespace game {

/// An entry of the Xóc Đĩa overflow strip: a player without one of the eight seats.
struct XocDiaStripEntry {
    std::int64_t id = 0;
    std::string text;
};

/// A cell of the overflow strip: the empty avatar frame, the same for every entry.
class XocDiaItemListPlayerJoin final : public BaseScreen {
public:
    XocDiaItemListPlayerJoin();
    /// Takes the entry shown and changes nothing.
    void setup(const XocDiaStripEntry&) {}

    static constexpr float kSize = 56;
};

} // namespace game
