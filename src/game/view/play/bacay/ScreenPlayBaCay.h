#pragma once

#include "game/view/play/ScreenPlayTable.h"
#include "game/view/play/bacay/BaCayCore.h"

namespace game {

/// The screen of a Ba Cây table, over the room table's atlas and its own.
class ScreenPlayBaCay final : public ScreenPlayTable {
public:
    ScreenPlayBaCay() : ScreenPlayTable({"PlayingTable", "PlayingBaCay"}, [] { return eng::make<BaCayCore>(); }) {}
    static eng::Ref<BaseScreen> create() { return eng::make<ScreenPlayBaCay>(); }
    /// Null until the atlases are in.
    [[nodiscard]] BaCayCore* bacay() const { return static_cast<BaCayCore*>(core()); }
};

} // namespace game
