#pragma once

#include "game/view/play/ScreenPlayTable.h"
#include "game/view/play/phom/PhomCore.h"

namespace game {

/// The screen of a Phỏm table, four-player or two-player, over the room table's atlas, the card buttons that it shares
/// with Tiến Lên, and its own.
class ScreenPlayPhom final : public ScreenPlayTable {
public:
    ScreenPlayPhom()
        : ScreenPlayTable({"PlayingTable", "PlayingTLMN", "PlayingPhom"}, [] { return eng::make<PhomCore>(); }) {}
    static eng::Ref<BaseScreen> create() { return eng::make<ScreenPlayPhom>(); }
    /// Null until the atlases are in.
    [[nodiscard]] PhomCore* phom() const { return static_cast<PhomCore*>(core()); }
};

} // namespace game
