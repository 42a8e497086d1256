#pragma once

#include "game/view/BaseScreen.h"

namespace game {

/// The base of a mini game's core that reports whether it spins and auto-plays, and resumes so.
class BaseSceenSlot : public BaseScreen {
public:
    [[nodiscard]] virtual bool getAuto() const { return false; }
    [[nodiscard]] virtual bool getPlay() const { return false; }
    virtual void beginGame(bool /*ktPlay*/, bool /*ktAuto*/) {}
};

} // namespace game
