/*
 * Moves the clock before the stage raises its frame events, then ends the turn.
 */
#include "engine/app/FrameTimer.h"

#include "engine/core/Context.h"
#include "engine/display/Stage.h"

namespace eng {

void stepFrame(Stage& stage, Millis ms) {
    Context& ctx = Context::current();
    ctx.clock().advance(ms);
    stage.advanceFrame(double(ms) / 1000.0);
    ctx.endTurn();
}

} // namespace eng
