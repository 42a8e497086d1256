#pragma once

#include "game/view/play/ScreenPlayTable.h"
#include "game/view/play/xocdia/XocDiaCore.h"

namespace game {

/// The screen of a Xóc Đĩa table, over the room table's atlas and its own.
class ScreenPlayXocDia final : public ScreenPlayTable {
public:
    ScreenPlayXocDia() : ScreenPlayTable({"PlayingTable", "PlayingXocDia"}, [] { return eng::make<XocDiaCore>(); }) {}
    static eng::Ref<BaseScreen> create() { return eng::make<ScreenPlayXocDia>(); }
    /// Null until the atlases are in.
    [[nodiscard]] XocDiaCore* xocdia() const { return static_cast<XocDiaCore*>(core()); }
};

} // namespace game
