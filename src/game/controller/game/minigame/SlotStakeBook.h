#pragma once

#include <cstdint>
#include <deque>
#include <optional>

namespace game {

/// Which stake per line the server holds for a 20-line machine, so that the player never bets
/// another amount than the one shown. Stake requests are answered in the order they were sent; a
/// refusal of the latest one brings back the last stake the server accepted.
class SlotStakeBook {
public:
    /// A stake request went out.
    void sent(std::int64_t stake) { pending_.push_back(stake); }
    /// The oldest stake request was answered. Gives the stake that the panel must show again when the
    /// latest request was refused and an earlier one had been accepted.
    std::optional<std::int64_t> answered(bool accepted);
    /// The stake the server holds, when one was accepted.
    [[nodiscard]] std::optional<std::int64_t> accepted() const { return accepted_; }
    [[nodiscard]] bool waiting() const { return !pending_.empty(); }
    /// A spin may go out for the shown stake only when the server holds it and no change is on the way.
    [[nodiscard]] bool holds(std::int64_t shown) const { return pending_.empty() && accepted_ == shown; }
    void clear() {
        pending_.clear();
        accepted_.reset();
    }

private:
    std::deque<std::int64_t> pending_;
    std::optional<std::int64_t> accepted_;
};

} // namespace game
