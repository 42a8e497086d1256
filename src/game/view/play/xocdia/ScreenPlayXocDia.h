#pragma once

#include "game/view/play/ScreenPlayTable.h"
#include "game/view/play/xocdia/XocDiaCore.h"

namespace game {

/// The screen of a Xóc Đĩa table.
class ScreenPlayXocDia final : public ScreenPlayTable {
public:
    ScreenPlayXocDia() : ScreenPlayTable(eng::make<XocDiaCore>()) {}
    static eng::Ref<BaseScreen> create() { return eng::make<ScreenPlayXocDia>(); }
    [[nodiscard]] XocDiaCore& xocdia() const { return static_cast<XocDiaCore&>(core()); }
};

} // namespace game
