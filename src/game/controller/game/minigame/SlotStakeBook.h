#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace game {

/// Which choice the server holds for a machine (a stake per line, a set of lines), so that the player
/// never plays another one than the one shown. Choice requests are answered in the order they were
/// sent; a refusal of the latest one brings back the last choice the server accepted.
template <class T>
class SlotChoiceBook {
public:
    /// A choice request went out.
    void sent(T choice) { pending_.push_back(std::move(choice)); }
    /// The oldest choice request was answered. Gives the choice that the view must show again when the
    /// latest request was refused and an earlier one had been accepted.
    std::optional<T> answered(bool ok) {
        if (pending_.empty()) return std::nullopt;
        T choice = std::move(pending_.front());
        pending_.pop_front();
        if (ok) {
            accepted_ = std::move(choice);
            return std::nullopt;
        }
        // Only the refusal of the newest request undoes what the view shows; an older one was
        // superseded already.
        if (pending_.empty() && accepted_) return accepted_;
        return std::nullopt;
    }
    /// The choice the server holds, when one was accepted.
    [[nodiscard]] const std::optional<T>& accepted() const { return accepted_; }
    [[nodiscard]] bool waiting() const { return !pending_.empty(); }
    /// A spin may go out for the shown choice only when the server holds it and no change is on the way.
    [[nodiscard]] bool holds(const T& shown) const { return pending_.empty() && accepted_ == shown; }
    void clear() {
        pending_.clear();
        accepted_.reset();
    }

private:
    std::deque<T> pending_;
    std::optional<T> accepted_;
};

/// The stake per line of a 20-line machine.
using SlotStakeBook = SlotChoiceBook<std::int64_t>;
/// The chosen pay lines of a machine that lets the player choose them.
using SlotLinesBook = SlotChoiceBook<std::vector<int>>;

} // namespace game
