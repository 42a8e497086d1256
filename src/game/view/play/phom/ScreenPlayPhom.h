#pragma once

#include "game/view/play/ScreenPlayTable.h"
#include "game/view/play/phom/PhomCore.h"

namespace game {

/// The screen of a Phỏm table, four-player or two-player.
class ScreenPlayPhom final : public ScreenPlayTable {
public:
    ScreenPlayPhom() : ScreenPlayTable(eng::make<PhomCore>()) {}
    static eng::Ref<BaseScreen> create() { return eng::make<ScreenPlayPhom>(); }
    [[nodiscard]] PhomCore& phom() const { return static_cast<PhomCore&>(core()); }
};

} // namespace game
