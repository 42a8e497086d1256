#pragma once

#include "game/view/play/ScreenPlayTable.h"
#include "game/view/play/maubinh/MauBinhCore.h"

namespace game {

/// The screen of a Mậu Binh table, over the room table's atlas and its own.
class ScreenPlayMauBinh final : public ScreenPlayTable {
public:
    ScreenPlayMauBinh()
        : ScreenPlayTable({"PlayingTable", "PlayingMauBinh"}, [] { return eng::make<MauBinhCore>(); }) {}
    static eng::Ref<BaseScreen> create() { return eng::make<ScreenPlayMauBinh>(); }
    /// Null until the atlases are in.
    [[nodiscard]] MauBinhCore* maubinh() const { return static_cast<MauBinhCore*>(core()); }
};

} // namespace game
