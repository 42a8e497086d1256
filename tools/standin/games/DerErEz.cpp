// Der Er Ez, rock-paper-scissors for VIZ ("zadazir"): a player names a stake and asks for a match; after
// a short search the stand-in pairs them with one of its own players, takes the stake, waits for the
// player's hand (and picks one when the time runs out), settles, keeps every player's streak and ranks
// the longest winning and losing streaks. A test fixes the next opponent with
// `fixNextDeal("zadazir", {"hand": "ACTION_HAND_ROCK", "wait": 5000, "streak": -3})`: its hand, how long
// the search takes and its streak.
#include "Standin.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace standin::dererez {

namespace {

constexpr const char* kGame = "zadazir";
constexpr const char* kRock = "ACTION_HAND_ROCK";
constexpr const char* kPaper = "ACTION_HAND_PAPER";
constexpr const char* kScissors = "ACTION_HAND_SCISSORS";
constexpr std::array<const char*, 3> kHands = {kRock, kPaper, kScissors};
constexpr eng::Millis kSearchMin = 1200, kSearchMax = 3500, kChooseMs = 10'000, kSettleMs = 800;
/// A winner is paid back this many hundredths of the stake; a draw gives the stakes back.
constexpr std::int64_t kPaidPercent = 190;
constexpr std::int64_t kMaxStake = 10'000'000;
constexpr std::size_t kTopRows = 20;
constexpr int kPlayersOnline = 37;
/// The ids of the stand-in's own players, far above those of the accounts.
constexpr PlayerId kFirstBotId = 7'000'001;

constexpr std::array<const char*, 12> kBots = {"kimlong",  "ngocphung", "bachho", "thantai",  "longthan", "mayman9",
                                               "hoangkim", "phuquy88",  "tieuho", "rongvang", "kieuanh",  "tuanmeo"};

enum class State { Idle, Searching, Matched };

/// Which hand beats which: 1 when `a` beats `b`, -1 when it loses, 0 for a draw.
int duel(const std::string& a, const std::string& b) {
    if (a == b) return 0;
    const bool wins = (a == kRock && b == kScissors) || (a == kScissors && b == kPaper) || (a == kPaper && b == kRock);
    return wins ? 1 : -1;
}

class DerErEz final : public GameHandler {
public:
    explicit DerErEz(Standin& s) : s_(s) {
        for (std::size_t i = 0; i < kBots.size(); ++i) {
            Fighter bot;
            bot.name = kBots[i];
            bot.streak = int(random_.between(-4, 6));
            bot.bestWin = int(random_.between(3, 14));
            bot.bestLoss = int(random_.between(2, 9));
            bots_[kFirstBotId + PlayerId(i)] = bot;
        }
    }

    [[nodiscard]] std::vector<std::string> methods() const override {
        return {"ZadazirGetUserInfo",        "ZadazirChooseRule",      "ZadazirFindMatch",
                "ZadazirStopFindingMatch",   "ZadazirChooseHandPaper", "ZadazirChooseHandRock",
                "ZadazirChooseHandScissors", "ZadazirGetTop"};
    }

    void handle(const Request& r) override {
        if (r.method == "ZadazirGetUserInfo") return userInfo(r);
        if (r.method == "ZadazirChooseRule") return chooseRule(r);
        if (r.method == "ZadazirFindMatch") return findMatch(r);
        if (r.method == "ZadazirStopFindingMatch") return stopFinding(r);
        if (r.method == "ZadazirChooseHandPaper") return chooseHand(r, kPaper);
        if (r.method == "ZadazirChooseHandRock") return chooseHand(r, kRock);
        if (r.method == "ZadazirChooseHandScissors") return chooseHand(r, kScissors);
        top(r);
    }

    /// A search ends with the link; a match made goes on and is settled with a hand picked for them.
    void playerGone(PlayerId player) override {
        auto it = seats_.find(player);
        if (it == seats_.end() || it->second.state != State::Searching) return;
        s_.clock().cancel(it->second.timer);
        it->second.state = State::Idle;
    }

private:
    using TimerId = eng::TimerId;

    /// What the ranking keeps of a player: the running streak and the longest of each kind.
    struct Fighter {
        std::string name;
        int streak = 0, bestWin = 0, bestLoss = 0;
        void record(int outcome) {
            if (outcome > 0)
                streak = streak > 0 ? streak + 1 : 1;
            else if (outcome < 0)
                streak = streak < 0 ? streak - 1 : -1;
            bestWin = std::max(bestWin, streak);
            bestLoss = std::max(bestLoss, -streak);
        }
    };
    /// A player's place in the game: the stake, the search or match, and the opponent of the match.
    struct Seat {
        std::int64_t stake = 0;
        State state = State::Idle;
        TimerId timer = 0;
        PlayerId opponent = 0;
        bool first = true; // the player is side 1 of the match
        std::int64_t staked = 0;
        std::string hand;
        std::optional<eng::Json> fixed;
    };
    Fighter& fighter(const Account& a) {
        Fighter& f = players_[a.id];
        f.name = a.displayName.empty() ? a.username : a.displayName;
        return f;
    }

    void userInfo(const Request& r) {
        const Seat& seat = seats_[r.player->id];
        s_.reply(r, {});
        s_.pushToPlayer(r.player->id, "ZadazirUserInfo",
                        {{"streak", fighter(*r.player).streak},
                         {"nPlayer", kPlayersOnline + int(seats_.size())},
                         {"RequirementMoney", seat.stake},
                         {"isFindingMatch", seat.state == State::Searching}});
    }

    void chooseRule(const Request& r) {
        const std::int64_t stake = r.data["RequirementMoney"].i64();
        if (stake <= 0 || stake > kMaxStake) return s_.refuse(r, "Mức cược không hợp lệ");
        // A stake named during a search or a match counts from the next match made.
        seats_[r.player->id].stake = stake;
        s_.reply(r, {{"RequirementMoney", stake}});
    }

    void findMatch(const Request& r) {
        Seat& seat = seats_[r.player->id];
        if (seat.stake <= 0) return s_.refuse(r, "Chưa chọn mức cược");
        if (seat.state != State::Idle) return s_.refuse(r, "Bạn đang trong một trận");
        if (r.player->money < seat.stake) return s_.refuse(r, "Not enough money");
        seat.state = State::Searching;
        seat.fixed = s_.takeFixedDeal(kGame);
        const eng::JsonView fixed = seat.fixed ? eng::JsonView(*seat.fixed) : eng::JsonView();
        const eng::Millis wait = fixed.has("wait") ? std::max<eng::Millis>(1, fixed["wait"].i64())
                                                   : eng::Millis(random_.between(kSearchMin, kSearchMax));
        const PlayerId player = r.player->id;
        seat.timer = s_.clock().after(timers_, wait, [this, player] { makeMatch(player); });
        s_.reply(r, {});
    }

    void makeMatch(PlayerId player) {
        Seat& seat = seats_[player];
        Account* a = s_.accounts().byId(player);
        if (seat.state != State::Searching || !a) return;
        if (a->money < seat.stake) {
            // The balance went meanwhile: the search is dropped, and the player told.
            seat.state = State::Idle;
            s_.pushToPlayer(player, "ZadazirUserInfo",
                            {{"streak", fighter(*a).streak},
                             {"nPlayer", kPlayersOnline + int(seats_.size())},
                             {"RequirementMoney", seat.stake},
                             {"isFindingMatch", false}});
            return;
        }
        a->money -= seat.stake;
        s_.notifyPlayer(player);
        seat.staked = seat.stake;
        seat.state = State::Matched;
        seat.hand.clear();
        seat.opponent = kFirstBotId + PlayerId(random_.between(0, std::int64_t(kBots.size()) - 1));
        seat.first = random_.between(0, 1) == 0;
        Fighter& bot = bots_[seat.opponent];
        if (seat.fixed && eng::JsonView(*seat.fixed).has("streak"))
            bot.streak = eng::JsonView(*seat.fixed)["streak"].i32();
        const int mine = fighter(*a).streak;
        eng::Json data = {{"phase", "PHASE_1_CHOOSE_HAND"}};
        side(data, "p1", seat.first ? player : seat.opponent, seat.first ? mine : bot.streak);
        side(data, "p2", seat.first ? seat.opponent : player, seat.first ? bot.streak : mine);
        s_.pushToPlayer(player, "ZadazirUpdateMatchStatus", data);
        seat.timer = s_.clock().after(timers_, kChooseMs, [this, player] { settle(player); });
    }

    static void side(eng::Json& data, const std::string& p, PlayerId id, int streak) {
        data[p + "Id"] = id;
        data[p + "Streak"] = streak;
    }

    void chooseHand(const Request& r, const char* hand) {
        Seat& seat = seats_[r.player->id];
        if (seat.state != State::Matched) return s_.refuse(r, "Trận đấu chưa bắt đầu");
        const bool first = seat.hand.empty();
        seat.hand = hand;
        s_.reply(r, {});
        if (!first) return;
        // The opponent answers a moment after the player's hand; a later hand replaces this one.
        s_.clock().cancel(seat.timer);
        const PlayerId player = r.player->id;
        seat.timer = s_.clock().after(timers_, kSettleMs, [this, player] { settle(player); });
    }

    void settle(PlayerId player) {
        Seat& seat = seats_[player];
        if (seat.state != State::Matched) return;
        seat.state = State::Idle;
        Account* a = s_.accounts().byId(player);
        if (!a) return;
        if (seat.hand.empty()) seat.hand = kHands[std::size_t(random_.between(0, 2))];
        std::string botHand = kHands[std::size_t(random_.between(0, 2))];
        if (seat.fixed) {
            const std::string fixed = eng::JsonView(*seat.fixed)["hand"].str();
            if (std::find(kHands.begin(), kHands.end(), fixed) != kHands.end()) botHand = fixed;
        }
        seat.fixed.reset();
        const int outcome = duel(seat.hand, botHand);
        const std::int64_t paid = seat.staked * kPaidPercent / 100;
        const std::int64_t mineWon = outcome > 0 ? paid : 0, botWon = outcome < 0 ? paid : 0;
        a->money += outcome > 0 ? paid : outcome == 0 ? seat.staked : 0;
        Fighter& me = fighter(*a);
        Fighter& bot = bots_[seat.opponent];
        me.record(outcome);
        bot.record(-outcome);
        eng::Json data = {{"phase", "PHASE_2_RESULT"}};
        auto put = [&](const std::string& p, PlayerId id, const Fighter& f, const std::string& hand, std::int64_t won) {
            side(data, p, id, f.streak);
            data[p + "Hand"] = hand;
            data[p + "EndMatchWinningMoney"] = won;
        };
        put(seat.first ? "p1" : "p2", player, me, seat.hand, mineWon);
        put(seat.first ? "p2" : "p1", seat.opponent, bot, botHand, botWon);
        s_.pushToPlayer(player, "ZadazirUpdateMatchStatus", data);
        s_.notifyPlayer(player);
    }

    void stopFinding(const Request& r) {
        Seat& seat = seats_[r.player->id];
        if (seat.state == State::Searching) {
            s_.clock().cancel(seat.timer);
            seat.state = State::Idle;
        }
        s_.reply(r, {});
    }

    /// The longest streaks of one kind, longest first, as a JSON text as the service sends them.
    std::string ranking(bool winning) const {
        std::vector<std::pair<int, std::string>> rows;
        auto add = [&](const Fighter& f) {
            const int streak = winning ? f.bestWin : f.bestLoss;
            if (streak > 0) rows.emplace_back(streak, f.name);
        };
        for (const auto& [_, f] : bots_) add(f);
        for (const auto& [_, f] : players_) add(f);
        std::stable_sort(rows.begin(), rows.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
        eng::Json list = eng::Json::array();
        for (std::size_t i = 0; i < rows.size() && i < kTopRows; ++i)
            list.push_back({{"PlayerDisplayName", rows[i].second}, {"Streak", rows[i].first}});
        return eng::writeJson(list);
    }

    void top(const Request& r) {
        s_.reply(r, {});
        s_.pushToPlayer(r.player->id, "ZadazirTop",
                        {{"topStreak", ranking(true)}, {"topLosingStreak", ranking(false)}});
    }

    Standin& s_;
    /// Its own source, so that the matches never shift the deals of the other games.
    eng::Random random_{0x0d7e};
    eng::Owner timers_;
    std::map<PlayerId, Seat> seats_;
    std::map<PlayerId, Fighter> players_, bots_;
};

const RegisterGame kDerErEz(kGame, [](Standin& s) { return std::make_unique<DerErEz>(s); });

} // namespace

} // namespace standin::dererez
