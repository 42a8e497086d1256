/*
 * Blocks touches on the reel from the driver's making and restores them at the end of a spin. The
 * state is set before the dispatch because listeners, such as the matrix, read it to tell whether
 * the reel has stopped.
 */
#include "game/view/slotgame/slotbase/SlotWheelRotationBase.h"

#include "game/view/slotgame/slotbase/SlotWheelBase.h"

#include <stdexcept>

namespace game {

SlotWheelRotationBase::SlotWheelRotationBase(SlotWheelBase& reel) : wheel(reel), old_touchable(reel.touchable()) {
    wheel.setTouchable(false);
    wheel.setState(SlotWheelBase::_STABLE_);
}

void SlotWheelRotationBase::gotAnswer() {
    throw std::logic_error("Call the correct GotAnswer. Cast to WheelRotationRealistic or whatever");
}

void SlotWheelRotationBase::end_rotation() {
    wheel.setTouchable(old_touchable);
    wheel.setState(SlotWheelBase::_STABLE_);
    wheel.dispatch(SlotWheelBase::EVENT_END_ROTATION);
}

} // namespace game
