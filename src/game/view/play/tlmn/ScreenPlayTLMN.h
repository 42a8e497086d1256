#pragma once

#include "game/view/play/ScreenPlayTable.h"
#include "game/view/play/tlmn/TLMNCore.h"

namespace game {

/// The screen of a Tiến Lên table, four-player or two-player, over the room table's atlas and its own.
class ScreenPlayTLMN final : public ScreenPlayTable {
public:
    ScreenPlayTLMN() : ScreenPlayTable({"PlayingTable", "PlayingTLMN"}, [] { return eng::make<TLMNCore>(); }) {}
    static eng::Ref<BaseScreen> create() { return eng::make<ScreenPlayTLMN>(); }
    /// Null until the atlases are in.
    [[nodiscard]] TLMNCore* tlmn() const { return static_cast<TLMNCore*>(core()); }
};

} // namespace game
