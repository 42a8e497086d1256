#pragma once

#include "engine/core/Object.h"

namespace game {

class SlotWheelBase;

/// The base of a reel's spin driver: it holds the reel, which takes no touches from the driver's
/// making until its first spin ends, and ends a spin by handing the reel back stopped. A driver
/// that can take an answer overrides `gotAnswer`; the base refuses it with std::logic_error.
class SlotWheelRotationBase : public eng::Object {
public:
    explicit SlotWheelRotationBase(SlotWheelBase& reel);

    virtual void gotAnswer();
    /// The reel takes touches as before, reads stopped and dispatches its EVENT_END_ROTATION.
    virtual void end_rotation();

protected:
    SlotWheelBase& wheel;
    bool old_touchable;
};

} // namespace game
