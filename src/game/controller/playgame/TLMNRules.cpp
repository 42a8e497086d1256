/*
 * Decides what a Tiến Lên table shows: the buttons of the action bar, the banners and title at the
 * end of a hand, and the length of the deal. The functions hold no state and work only from their
 * arguments and the tables below. `planResults` combines the results of a session with the hands
 * it shows and calls `loseBanners` for the penalty keys.
 */
#include "game/controller/playgame/TLMNRules.h"

#include <algorithm>
#include <array>
#include <utility>

namespace game {

namespace {

constexpr std::array<std::pair<std::string_view, TLMNLoseBanner>, 7> kPenalties = {{
    {"s_2", TLMNLoseBanner::Two},
    {"c_2", TLMNLoseBanner::Two},
    {"h_2", TLMNLoseBanner::Two},
    {"d_2", TLMNLoseBanner::Two},
    {"qua_cards", TLMNLoseBanner::FourOfAKind},
    {"double_cards_3_order", TLMNLoseBanner::ThreePairs},
    {"double_cards_4_order", TLMNLoseBanner::FourPairs},
}};

constexpr std::array<std::pair<std::string_view, int>, 6> kInstantWins = {{
    {"12_cards_straight", 222},
    {"6_dup", 223},
    {"5_pairs_straight", 224},
    {"4_trip", 225},
    {"4_2_cards", 226},
    {"same_color", 227},
}};

constexpr double kDealStep = 0.1;
constexpr double kCardFlight = 0.2;

} // namespace

std::vector<TLMNButton> TLMNRules::actionBar(const std::vector<TLMNButton>& current, std::int64_t toMove,
                                             std::int64_t ownId, std::int64_t playerTurn, int turnCounter,
                                             bool inHand) {
    using enum TLMNButton;
    if (toMove == ownId) {
        if (turnCounter == 0) return {Play, Deselect, Sort};
        return {Pass, Play, Deselect, Sort};
    }
    // When the own turn has just ended the old bar is dropped, which removes pass and play.
    // Otherwise it is kept as it is, and the next line fills an empty bar only for a player in the
    // hand.
    std::vector<TLMNButton> bar = playerTurn == ownId ? std::vector<TLMNButton>() : current;
    if (inHand && bar.empty()) bar = {Deselect, Sort};
    return bar;
}

std::vector<TLMNLoseBanner> TLMNRules::loseBanners(const std::vector<std::string>& keys) {
    std::vector<TLMNLoseBanner> out;
    // The search in `out` keeps each banner single: "s_2" and "h_2" together give one `Two`.
    for (const auto& key : keys)
        for (const auto& [name, banner] : kPenalties)
            if (key == name && std::find(out.begin(), out.end(), banner) == out.end()) out.push_back(banner);
    return out;
}

int TLMNRules::winTitleText(std::string_view instantWinType) {
    for (const auto& [name, text] : kInstantWins)
        if (name == instantWinType) return text;
    return 0;
}

TLMNResultPlan TLMNRules::planResults(const TLMNSession& session) {
    TLMNResultPlan plan;
    // Looked up over all results beforehand, because a loser may be listed ahead of the winner.
    const bool instantWin = std::any_of(session.results.begin(), session.results.end(),
                                        [](const TLMNResult& r) { return !r.instant_win_type.empty(); });
    for (const auto& r : session.results) {
        if (r.rank == 0) {
            if (!r.instant_win_type.empty()) plan.winTitle = r.instant_win_type;
            continue;
        }
        // After an instant win no loser gets a seat entry, so neither penalties nor `noPlay`
        // appear.
        if (instantWin) continue;
        const CardIds* shown = session.shownCards(r.id);
        // A shown hand that still has all 13 cards means the player never played. This takes
        // precedence over the penalty keys.
        if (shown && shown->size() == kHandSize)
            plan.seats.push_back({r.id, true, {}});
        else if (!r.card_types_left.empty())
            plan.seats.push_back({r.id, false, loseBanners(r.card_types_left)});
    }
    return plan;
}

// Cards are dealt one at a time, 0.1 s apart, and the last one still needs its flight. Four
// players give 0.1 * 13 * 4 + 0.2 = 5.4 seconds.
double TLMNRules::dealSeconds(std::size_t players) { return kDealStep * kHandSize * double(players) + kCardFlight; }

} // namespace game
