#pragma once

#include "game/controller/playgame/TLMNSession.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The buttons of the Tiến Lên action bar, in their order in the bar.
enum class TLMNButton { Pass, Play, Deselect, Sort };

/// The banners beside a losing seat.
enum class TLMNLoseBanner { Two, FourOfAKind, ThreePairs, FourPairs, NoPlay };

/// What the results of a hand show beside one seat.
struct TLMNSeatResult {
    std::int64_t id = 0;
    /// Caught without a single play.
    bool noPlay = false;
    /// Otherwise the penalties left in the hand, each kind once, in the order first named.
    std::vector<TLMNLoseBanner> banners;
};

/// What the end of a hand shows, apart from balances: the instant win of the winner and the banners
/// of the losers.
struct TLMNResultPlan {
    /// The instant-win key of the winner, when the hand was won outright.
    std::optional<std::string> winTitle;
    std::vector<TLMNSeatResult> seats;
};

/// The table rules of Tiến Lên that decide what the table shows. They check no play: the server
/// does.
class TLMNRules {
public:
    static constexpr int kHandSize = 13;
    /// Seconds of a turn, whatever the game record says.
    static constexpr double kTurnSeconds = 30;

    /// The action bar after a session object named `toMove`: the own turn shows pass (unless the
    /// own player leads a new trick), play, deselect and sort; a player in the hand who waits keeps
    /// or gets deselect and sort. `playerTurn` is the turn holder until now.
    static std::vector<TLMNButton> actionBar(const std::vector<TLMNButton>& current, std::int64_t toMove,
                                             std::int64_t ownId, std::int64_t playerTurn, int turnCounter, bool inHand);
    /// The banners for penalty keys, each kind once; unknown keys show nothing.
    static std::vector<TLMNLoseBanner> loseBanners(const std::vector<std::string>& keys);
    /// The numbered text that names an instant win; 0 for an unknown key.
    static int winTitleText(std::string_view instantWinType);
    /// Titles and banners of the results of `session`.
    static TLMNResultPlan planResults(const TLMNSession& session);
    /// Seconds from the start push until every card of a deal to `players` players has landed.
    static double dealSeconds(std::size_t players);
};

} // namespace game
