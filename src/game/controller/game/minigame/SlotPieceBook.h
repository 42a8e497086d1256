#pragma once

#include "engine/core/Json.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace game {

/// The hourly piece collection of the Radavu Zidor machine for the stake shown: the counts of the
/// eight pieces that the player holds, how many complete sets they make, which pieces grew since the
/// last counts, and what the panel shows of each piece. Count requests are answered in the order they
/// were sent, refusals included; an answer to a request for another stake than the one shown is
/// dropped, since it could announce a set that was never won.
class SlotPieceBook {
public:
    static constexpr int PIECES = 8;
    /// What one piece shows: lit with a count beyond the complete sets, or dark without one.
    struct Piece {
        bool lit = false;
        std::int64_t count = 0;
        bool operator==(const Piece&) const = default;
    };
    /// What an answer brings: the pieces to redraw at once (first counts), and the pieces that grew.
    struct Answer {
        bool redraw = false;
        std::vector<int> grown;
    };

    /// The stake was selected: its counts are asked again, from nothing.
    void select(std::int64_t stake);
    /// A count request for `stake` went out.
    void asked(std::int64_t stake) { asked_.push_back(stake); }
    /// The link went: no request on it will be answered.
    void forget() { asked_.clear(); }
    /// The oldest count request was answered with `counts` (ignored when refused).
    Answer answered(bool accepted, eng::JsonView counts);
    /// The flight of a grown piece landed: the pieces are redrawn from the last counts. Gives whether
    /// that completed a set.
    bool landed();

    [[nodiscard]] const std::array<Piece, PIECES>& pieces() const { return pieces_; }
    [[nodiscard]] std::int64_t sets() const { return minTranh_; }
    [[nodiscard]] std::int64_t stake() const { return stake_; }
    [[nodiscard]] bool waiting() const { return !asked_.empty(); }

    /// The prize of a complete set at `stake`, from the model's prize table; a stake the table lacks
    /// pays 300 times itself, as every listed stake does.
    [[nodiscard]] static std::int64_t prize(eng::JsonView table, std::int64_t stake);
    /// The event of the stake's collection.
    [[nodiscard]] static std::string eventName(std::int64_t stake);

private:
    void draw();
    [[nodiscard]] std::int64_t smallest() const;

    std::int64_t stake_ = 0;
    std::deque<std::int64_t> asked_;
    /// The last counts, by key as the server sent them (keys beyond the eight pieces included).
    std::map<std::string, std::int64_t> dataTranh_;
    std::int64_t minTranh_ = 0;
    std::array<Piece, PIECES> pieces_{};
};

} // namespace game
