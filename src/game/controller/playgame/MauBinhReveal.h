#pragma once

#include "engine/core/Millis.h"
#include "game/controller/playgame/MauBinhSession.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace game {

/// A step of the Mậu Binh reveal, drawn on one player's seat.
enum class RevealKind {
    BottomChi,
    BottomCard,
    MidChi,
    MidCard,
    TopChi,
    TopCard,
    AllChi,
    SapHam,
    SapLang,
    BatSapLang,
    SoAce,
    TotalMoney,
    Reset,
};

struct RevealStep {
    eng::Millis at = 0;
    RevealKind kind = RevealKind::Reset;
    std::int64_t player = 0;
    /// The chi shown (a row's sum, a sweep's sum, the aces, a total), or the multiplier of the money.
    std::int64_t amount = 0;
    /// The row's identifiers of a card step.
    CardIds cards;
    /// The balance of the money step.
    std::int64_t money = 0;
};

/// What a seat's fan shows as soon as the results are applied.
struct RevealShowing {
    std::int64_t player = 0;
    /// The 13 identifiers face up; otherwise the fan keeps what it holds.
    bool faceUp = false;
    CardIds cards;
    /// The white-win title to put up, or "".
    std::string whiteTitle;
    bool foulTitle = false;
    /// The fan is made visible (else its visibility is left).
    bool show = false;
};

/// The timeline of a Mậu Binh reveal, worked out from the results before anything is drawn: what
/// shows at once, and the steps in the order they are to be scheduled (steps of one moment run in
/// that order). Either all at once, when at most one arrangement is ordinary, or in stages: the rows
/// from the bottom up, the sweeps, the compare of aces and the money, at the same moment for all.
struct MauBinhReveal {
    bool allAtOnce = false;
    std::set<std::int64_t> fouled;
    std::vector<RevealShowing> showings;
    std::vector<RevealStep> steps;

    /// Plans the reveal of `results`; only players that `seated` knows get showings and steps.
    static MauBinhReveal plan(const std::vector<MauBinhResult>& results, std::int64_t ownId,
                              const std::function<bool(std::int64_t)>& seated);

    static constexpr eng::Millis kFirst = 1'000, kStep = 2'000;
};

} // namespace game
