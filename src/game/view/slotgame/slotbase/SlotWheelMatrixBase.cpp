/*
 * Adds its reels as children and listens to each one's end event, so that a single event can stand
 * for the whole machine. A reel reads _STABLE_ before it dispatches its end, so wheelStopped
 * passes the event on only when no other reel is still turning.
 */
#include "game/view/slotgame/slotbase/SlotWheelMatrixBase.h"

#include <algorithm>
#include <stdexcept>

namespace game {

SlotWheelMatrixBase::SlotWheelMatrixBase(std::vector<eng::Ref<SlotWheelBase>> wheels) : wheels_(std::move(wheels)) {
    if (wheels_.empty()) throw std::invalid_argument("WheelMatrix_3 - Invalid argument, length: 0");
    if (std::any_of(wheels_.begin(), wheels_.end(), [](const auto& w) { return !w; })) {
        wheels_.clear();
        throw std::invalid_argument("WheelMatrix_1 - Invalid argument");
    }
    for (auto& w : wheels_) {
        addChild(eng::Ref<eng::Node>(w));
        listen(*w, SlotWheelBase::EVENT_END_ROTATION, &SlotWheelMatrixBase::wheelStopped);
    }
}

void SlotWheelMatrixBase::set_values(SlotWheelMatrixBase& matrix, const std::vector<int>& values) {
    const std::size_t n = matrix.wheels_.size();
    for (std::size_t i = 0; i < values.size(); ++i) {
        // With 5 reels, entry 7 goes to reel 2, row 1. Entries for rows that the reel lacks are
        // skipped.
        auto& wheel = *matrix.wheels_[i % n];
        const int row = int(i / n);
        if (row < wheel.rows()) wheel.set(row, values[i]);
    }
}

void SlotWheelMatrixBase::SetWheelOffX(int distance) {
    for (std::size_t w = 0; w < wheels_.size(); ++w) wheels_[w]->setX(float(distance * int(w)));
}

void SlotWheelMatrixBase::wheelStopped() {
    if (std::all_of(wheels_.begin(), wheels_.end(),
                    [](const auto& w) { return w->state() == SlotWheelBase::_STABLE_; }))
        dispatch(EVENT_END_ROTATION);
}

} // namespace game
