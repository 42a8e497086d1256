#pragma once

#include "game/view/play/ScreenPlayTable.h"
#include "game/view/play/tlmn/TLMNCore.h"

namespace game {

/// The screen of a Tiến Lên table, four-player or two-player.
class ScreenPlayTLMN final : public ScreenPlayTable {
public:
    ScreenPlayTLMN() : ScreenPlayTable(eng::make<TLMNCore>()) {}
    static eng::Ref<BaseScreen> create() { return eng::make<ScreenPlayTLMN>(); }
    [[nodiscard]] TLMNCore& tlmn() const { return static_cast<TLMNCore&>(core()); }
};

} // namespace game
