/*
 * Turns count answers into what the piece panel shows. The first counts for a stake are drawn at
 * once; later ones only report which pieces grew, and the picture and the number of sets wait
 * until landed() is called.
 */
#include "game/controller/game/minigame/SlotPieceBook.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {
constexpr std::int64_t kPrizeTimesStake = 300;
} // namespace

// The queue of requests is kept, so late answers for the old stake still find their entry and are
// dropped by the stake check.
void SlotPieceBook::select(std::int64_t stake) {
    stake_ = stake;
    dataTranh_.clear();
    pieces_.fill({});
}

SlotPieceBook::Answer SlotPieceBook::answered(bool accepted, eng::JsonView counts) {
    Answer answer;
    if (asked_.empty()) return answer; // nobody asked: not this panel's answer
    const std::int64_t askedFor = asked_.front();
    // Removed before any check, so that a refused or outdated answer also uses up its request and
    // the next one stays matched.
    asked_.pop_front();
    if (!accepted || askedFor != stake_ || !counts.isObject()) return answer;
    std::map<std::string, std::int64_t> received;
    counts.forEachMember([&](std::string_view key, eng::JsonView v) { received[std::string(key)] = v.i64(); });
    if (dataTranh_.empty()) {
        dataTranh_ = std::move(received);
        // The first counts set the baseline, so sets already held are not announced as new.
        minTranh_ = smallest();
        draw();
        answer.redraw = true;
        return answer;
    }
    for (int p = 0; p < PIECES; ++p) {
        const std::string key = std::to_string(p);
        auto now = received.find(key), before = dataTranh_.find(key);
        if (now != received.end() && before != dataTranh_.end() && now->second > before->second)
            answer.grown.push_back(p);
    }
    dataTranh_ = std::move(received);
    return answer;
}

bool SlotPieceBook::landed() {
    const std::int64_t m = smallest();
    // With two pieces grown in one answer, the first landing raises the baseline and the second
    // gives false.
    const bool completed = m > minTranh_;
    minTranh_ = m;
    draw();
    return completed;
}

std::int64_t SlotPieceBook::smallest() const {
    if (dataTranh_.empty()) return minTranh_;
    std::int64_t m = std::numeric_limits<std::int64_t>::max();
    for (const auto& [key, count] : dataTranh_) m = std::min(m, count);
    return m;
}

void SlotPieceBook::draw() {
    for (int p = 0; p < PIECES; ++p) {
        auto it = dataTranh_.find(std::to_string(p));
        if (it == dataTranh_.end()) continue;
        // With a baseline of 3, a count of 5 is lit showing 2, and a count of 3 is dark.
        pieces_[std::size_t(p)] = it->second > minTranh_ ? Piece{true, it->second - minTranh_} : Piece{false, 0};
    }
}

std::int64_t SlotPieceBook::prize(eng::JsonView table, std::int64_t stake) {
    eng::JsonView listed = table[std::to_string(stake)];
    return listed.isNumber() || listed.isString() ? listed.i64() : stake * kPrizeTimesStake;
}

std::string SlotPieceBook::eventName(std::int64_t stake) { return "EVENT_HOURLY_SLOTACP_" + std::to_string(stake); }

} // namespace game
