#include "game/controller/game/minigame/SlotStakeBook.h"

namespace game {

std::optional<std::int64_t> SlotStakeBook::answered(bool ok) {
    if (pending_.empty()) return std::nullopt;
    const std::int64_t stake = pending_.front();
    pending_.pop_front();
    if (ok) {
        accepted_ = stake;
        return std::nullopt;
    }
    // Only the refusal of the newest request undoes what the panel shows; an older one was
    // superseded already.
    if (pending_.empty() && accepted_) return accepted_;
    return std::nullopt;
}

} // namespace game
