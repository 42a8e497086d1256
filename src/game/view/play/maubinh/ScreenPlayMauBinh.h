#pragma once

#include "game/view/play/ScreenPlayTable.h"
#include "game/view/play/maubinh/MauBinhCore.h"

namespace game {

/// The screen of a Mậu Binh table.
class ScreenPlayMauBinh final : public ScreenPlayTable {
public:
    ScreenPlayMauBinh() : ScreenPlayTable(eng::make<MauBinhCore>()) {}
    static eng::Ref<BaseScreen> create() { return eng::make<ScreenPlayMauBinh>(); }
    [[nodiscard]] MauBinhCore& maubinh() const { return static_cast<MauBinhCore&>(core()); }
};

} // namespace game
