/*
 * Works out the whole reveal of a hand as a list of timed steps, without drawing or waiting. A
 * first pass over the results finds the fouled and white-win hands and so chooses between two
 * timelines. In the short one each seated player runs through an own sequence; in the staged one a
 * shared clock keeps the seats in time with each other. Both end with the money step followed by a
 * reset.
 */
#include "game/controller/playgame/MauBinhReveal.h"

#include "game/controller/logic/MauBinhRank.h"

#include <algorithm>

namespace game {

namespace {

using Member = std::int64_t MauBinhVersus::*;

struct Sweep {
    Member member;
    RevealKind kind;
};
// Table order is play order: both timelines walk it from the top.
constexpr Sweep kRevealSweeps[] = {
    {&MauBinhVersus::c, RevealKind::SapHam},
    {&MauBinhVersus::la, RevealKind::SapLang},
    {&MauBinhVersus::a, RevealKind::BatSapLang},
};

struct RowStep {
    Member member;
    RevealKind chi, card;
    CardIds MauBinhRows::*row;
};
// Bottom row first; each entry ties the compared chi to the two step kinds and to the cards of
// that row.
constexpr RowStep kRevealRows[] = {
    {&MauBinhVersus::bottom, RevealKind::BottomChi, RevealKind::BottomCard, &MauBinhRows::bottom},
    {&MauBinhVersus::middle, RevealKind::MidChi, RevealKind::MidCard, &MauBinhRows::middle},
    {&MauBinhVersus::top, RevealKind::TopChi, RevealKind::TopCard, &MauBinhRows::top},
};

RevealStep step(eng::Millis at, RevealKind kind, const MauBinhResult& r, std::int64_t amount = 0) {
    return {at, kind, r.id, amount, {}, 0};
}

// Here `amount` carries the multiplier, and the balance goes in `money`.
RevealStep moneyStep(eng::Millis at, const MauBinhResult& r) {
    return {at, RevealKind::TotalMoney, r.id, r.multiplier, {}, r.money};
}

} // namespace

MauBinhReveal MauBinhReveal::plan(const std::vector<MauBinhResult>& results, std::int64_t ownId,
                                  const std::function<bool(std::int64_t)>& seated) {
    MauBinhReveal out;
    bool aces = false;
    std::size_t special = 0;
    for (const auto& r : results) {
        // Taken over every result, seated or not, since it decides whether the staged timeline
        // reserves a slot for the aces.
        aces = aces || r.ace_multiplier != 0;
        if (!r.white_win_type.empty()) {
            ++special;
        } else if (MauBinhRank::fouled(r.organized_cards_data.joined())) {
            // Reached only without a white-win type, so a hand that has one is not tested for a
            // foul and never enters `fouled`.
            out.fouled.insert(r.id);
            ++special;
        }
    }
    // True when at most one hand is ordinary: three special hands of four give 4 >= 4. Empty
    // results also land here and produce no steps.
    out.allAtOnce = special + 1 >= results.size();
    auto fouled = [&](const MauBinhResult& r) { return out.fouled.contains(r.id); };
    auto ownTotal = [](const MauBinhResult& r) { return r.whiteWin() ? r.multiplier : r.compareTotal; };

    if (out.allAtOnce) {
        for (const auto& r : results) {
            if (!seated(r.id)) continue;
            out.showings.push_back(
                {r.id, true, r.organized_cards_data.joined(), r.white_win_type, fouled(r) && !r.whiteWin(), true});
            eng::Millis t = kFirst;
            out.steps.push_back(step(t, RevealKind::AllChi, r, ownTotal(r)));
            // Time advances only for sweeps this player has. With one sweep and no aces, the steps
            // fall at 1000, 3000, 5000 (money) and 7000 (reset).
            for (const Sweep& sweep : kRevealSweeps)
                if (r.any(sweep.member)) out.steps.push_back(step(t += kStep, sweep.kind, r, r.sum(sweep.member)));
            if (r.ace_multiplier != 0) out.steps.push_back(step(t += kStep, RevealKind::SoAce, r, r.ace_multiplier));
            out.steps.push_back(moneyStep(t += kStep, r));
            out.steps.push_back(step(t += kStep, RevealKind::Reset, r));
        }
        return out;
    }

    bool ordinary = false;
    for (const auto& r : results) {
        if (!seated(r.id)) continue;
        if (fouled(r) || !r.white_win_type.empty()) {
            out.showings.push_back({r.id, true, r.organized_cards_data.joined(), r.white_win_type, fouled(r), false});
            out.steps.push_back(
                step(kFirst, RevealKind::AllChi, r, r.white_win_type.empty() ? r.compareTotal : r.multiplier));
            // Skips just the row steps; sweeps, aces and money are still added for this player by
            // the loops below.
            continue;
        }
        ordinary = true;
        const bool own = r.id == ownId;
        // Another player's cards are left out of the showing; the card steps below bring them row
        // by row.
        out.showings.push_back({r.id, own, own ? r.organized_cards_data.joined() : CardIds{}, "", false, true});
        eng::Millis t = kFirst;
        for (const RowStep& row : kRevealRows) {
            out.steps.push_back(step(t, row.chi, r, r.sum(row.member)));
            RevealStep cards = step(t, row.card, r);
            cards.cards = r.organized_cards_data.*row.row;
            out.steps.push_back(std::move(cards));
            t += kStep;
        }
    }
    // The moment of the last row step: 1000 + 2 * 2000 = 5000 with an ordinary hand seated,
    // otherwise that of the total chi.
    eng::Millis T = ordinary ? kFirst + 2 * kStep : kFirst;
    for (const Sweep& sweep : kRevealSweeps) {
        bool anyone = false;
        for (const auto& r : results)
            if (seated(r.id) && r.any(sweep.member)) {
                out.steps.push_back(step(T + kStep, sweep.kind, r, r.sum(sweep.member)));
                anyone = true;
            }
        // Moves on once per sweep kind, after all players, so those who share a sweep show it
        // together and an absent kind costs no time.
        if (anyone) T += kStep;
    }
    for (const auto& r : results) {
        if (!seated(r.id)) continue;
        eng::Millis t = T;
        // If anyone has aces, players without them wait one step too, which keeps the money
        // simultaneous. After one sweep `T` is 7000: aces at 9000, money at 11000, reset at 13000.
        if (r.ace_multiplier != 0)
            out.steps.push_back(step(t += kStep, RevealKind::SoAce, r, r.ace_multiplier));
        else if (aces)
            t += kStep;
        out.steps.push_back(moneyStep(t + kStep, r));
        out.steps.push_back(step(t + 2 * kStep, RevealKind::Reset, r));
    }
    return out;
}

} // namespace game
