#pragma once

// The 20-line slot machine of the stand-in: the stake per line, all twenty lines, seeded reels on real
// strips, wins for three or more of a symbol on a line, the three jackpots and the players'
// histories. Each game is a row in its own file. A game reported in two phases sends the symbols at
// once ("SlotUpdateMatchStatus", "PHASE_1_SPIN") and the winnings a little later ("PHASE_4_RESULT");
// a game of its own kind may play a round of its own between the two.
#include "Catalogue.h"
#include "Standin.h"

#include "engine/core/Owner.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace standin::slots {

inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kLines = 20;
inline constexpr int kSymbols = 7;
inline constexpr int kJackpotSymbol = 7;
inline constexpr std::size_t kHistory = 10;
/// How long a two-phase game takes from the symbols to the winnings.
inline constexpr eng::Millis kWinningsAfter = 1'200;

/// What one game is called on the wire.
struct Game {
    const char* code;
    const char* stakeMethod;
    const char* linesMethod;
    const char* spinMethod;
    const char* historyMethod;
    const char* historyPush;
    const char* jackpotPrefix;
    /// The key of the game's stakes in the bet lists, or empty for the fixed list.
    const char* stakesKey;
    /// The suffixes of the three jackpot tiers.
    std::array<const char*, 3> tiers = {"100", "1000", "10000"};
    /// Reported in two pushes "SlotUpdateMatchStatus" rather than one "SlotResult".
    bool twoPhase = false;
};

/// The stakes of a game without a list of its own.
inline constexpr std::array<std::int64_t, 9> kFixedStakes = {25, 50, 100, 250, 500, 1'000, 2'500, 5'000, 10'000};

/// The rows of each reel on each line, top 0.
inline constexpr std::array<std::array<int, kReels>, kLines> kLinesRows = {{
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1},
    {0, 0, 1, 0, 0}, {2, 2, 1, 2, 2}, {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {1, 0, 2, 0, 1},
    {2, 1, 0, 1, 2}, {0, 1, 2, 1, 0}, {1, 2, 1, 0, 1}, {1, 0, 1, 2, 1}, {2, 1, 1, 1, 2},
    {0, 1, 1, 1, 0}, {1, 2, 2, 2, 1}, {1, 0, 0, 0, 1}, {2, 2, 1, 0, 0}, {0, 0, 1, 2, 2},
}};

/// How often each symbol 1 to 7 stands on a reel, out of 116.
inline constexpr std::array<int, kSymbols> kWeights = {30, 26, 22, 16, 11, 7, 4};

/// What a line pays, times the stake per line, for three, four and five of a symbol anywhere on it.
/// Five of symbol 7 win the jackpot of the stake's tier instead. The help pictures show this table.
inline constexpr std::array<std::array<int, 3>, kSymbols> kPays = {{
    {2, 5, 15},
    {2, 6, 20},
    {3, 10, 30},
    {4, 15, 50},
    {8, 25, 80},
    {12, 40, 150},
    {20, 100, 0},
}};

using Grid = std::array<std::array<int, kRows>, kReels>;

inline std::string tierCode(const Game& game, std::int64_t stake) {
    return std::string(game.jackpotPrefix) + game.tiers[stake < 101 ? 0 : stake < 1001 ? 1 : 2];
}

class SlotGame : public GameHandler {
public:
    SlotGame(Standin& s, const Game& game) : s_(s), game_(game) { seedBigWins(); }

    [[nodiscard]] std::vector<std::string> methods() const override {
        std::vector<std::string> all = {game_.stakeMethod, game_.linesMethod, game_.spinMethod, game_.historyMethod};
        for (const auto& m : ownMethods()) all.push_back(m);
        return all;
    }

    void handle(const Request& r) override {
        if (r.method == game_.stakeMethod) return chooseStake(r);
        if (r.method == game_.linesMethod) return chooseLines(r);
        if (r.method == game_.spinMethod) return spin(r);
        if (r.method == game_.historyMethod) return history(r);
        handleOwn(r);
    }

protected:
    struct Seat {
        std::int64_t stake = 0;
        std::vector<int> lines;
        std::deque<std::string> mine;
    };
    /// One spin, from its grid to what it paid.
    struct Spin {
        LinkId link = 0;
        Account* player = nullptr;
        Grid grid{};
        eng::Json won = eng::Json::object(), isWin = eng::Json::object();
        std::int64_t stake = 0, sum = 0, pot = 0;
        bool jackpot = false;
        /// The fixed deal's extra members, for the game's own round.
        eng::Json fixed;
    };

    /// A game's further methods, and what it does with them.
    [[nodiscard]] virtual std::vector<std::string> ownMethods() const { return {}; }
    virtual void handleOwn(const Request&) {}
    /// A two-phase game's spin after its symbols went out; by default the winnings follow.
    virtual void afterSymbols(Spin spin) { finishLater(std::move(spin), kWinningsAfter); }

    void finishLater(Spin spin, eng::Millis delay) {
        s_.clock().after(timers_, delay, [this, spin = std::move(spin)]() mutable { finish(spin); });
    }

    /// Pays the spin, reports its winnings and keeps it in the histories.
    void finish(Spin& sp) {
        Account& player = *sp.player;
        player.money += sp.sum;
        if (game_.twoPhase) {
            s_.push(sp.link, "SlotUpdateMatchStatus",
                    {{"Phase", "PHASE_4_RESULT"}, {"sumWonMoney", sp.sum}, {"mapPaylineIndexToWonMoney", sp.won}});
        } else {
            s_.push(sp.link, "SlotResult",
                    {{"slotResult", gridJson(sp.grid)},
                     {"sumWonMoney", sp.sum},
                     {"mapPaylineIndexToWonMoney", sp.won},
                     {"matchWonType", sp.jackpot ? "MATCH_WON_TYPE_JACKPOT" : "MATCH_WON_TYPE_NORMAL"}});
        }
        s_.notifyPlayer(player.id);
        remember(player, seats_[player.id], sp.isWin, sp.sum, sp.jackpot);
        if (sp.jackpot) {
            const eng::Json hit = {{"moneyAmount", sp.pot},
                                   {"hitPlayerId", player.id},
                                   {"hitPlayerUsername", player.username},
                                   {"gamecode", game_.code}};
            for (LinkId link : s_.links()) s_.push(link, "NotifySomeoneHitJackpot", hit);
        }
    }

    /// How many times `symbol` stands anywhere on the grid.
    static int countOf(const Grid& g, int symbol) {
        int n = 0;
        for (const auto& reel : g) n += int(std::count(reel.begin(), reel.end(), symbol));
        return n;
    }

    Standin& s_;
    const Game& game_;
    std::map<PlayerId, Seat> seats_;
    eng::Owner timers_;

private:
    static eng::Json gridJson(const Grid& g) {
        eng::Json result = eng::Json::array();
        for (const auto& reel : g) result.push_back(eng::Json(std::vector<int>(reel.begin(), reel.end())));
        return result;
    }

    void chooseStake(const Request& r) {
        const std::int64_t stake = r.data["moneyPerLine"].i64();
        bool listed = false;
        if (*game_.stakesKey)
            eng::JsonView(Catalogue::slotStakes())[game_.stakesKey].forEach(
                [&](eng::JsonView v) { listed |= v.i64() == stake; });
        else
            listed = std::find(kFixedStakes.begin(), kFixedStakes.end(), stake) != kFixedStakes.end();
        if (!listed) return s_.refuse(r, "Mức cược không hợp lệ");
        seats_[r.player->id].stake = stake;
        s_.reply(r, {{"moneyPerLine", stake}});
    }

    void chooseLines(const Request& r) {
        std::set<int> lines;
        r.data["paylineIndexs"].forEach([&](eng::JsonView v) {
            const int line = v.i32(-1);
            if (line >= 0 && line < kLines) lines.insert(line);
        });
        if (lines.empty()) return s_.refuse(r, "Dòng cược không hợp lệ");
        seats_[r.player->id].lines.assign(lines.begin(), lines.end());
        s_.reply(r, {{"paylineIndexs", eng::Json(std::vector<int>(lines.begin(), lines.end()))}});
    }

    Grid deal(eng::Json& fixedOut) {
        if (auto fixed = s_.takeFixedDeal(game_.code)) {
            Grid g{};
            eng::JsonView v(*fixed);
            for (int w = 0; w < kReels; ++w)
                for (int row = 0; row < kRows; ++row)
                    g[std::size_t(w)][std::size_t(row)] = v["slotResult"][w][row].i32(1);
            fixedOut = *fixed;
            return g;
        }
        Grid g{};
        int total = 0;
        for (int weight : kWeights) total += weight;
        for (auto& reel : g)
            for (auto& cell : reel) {
                int pick = int(s_.random().between(0, total - 1));
                int symbol = 0;
                while (pick >= kWeights[std::size_t(symbol)]) pick -= kWeights[std::size_t(symbol++)];
                cell = symbol + 1;
            }
        return g;
    }

    void spin(const Request& r) {
        Account& player = *r.player;
        Seat& seat = seats_[player.id];
        if (seat.stake <= 0) return s_.refuse(r, "Bạn chưa chọn mức cược");
        if (seat.lines.empty())
            seat.lines.assign({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
        const std::int64_t total = seat.stake * std::int64_t(seat.lines.size());
        if (player.money < total) return s_.refuse(r, "Not enough money");
        player.money -= total;

        Spin sp;
        sp.link = r.link;
        sp.player = &player;
        sp.stake = seat.stake;
        sp.grid = deal(sp.fixed);
        for (int line : seat.lines) {
            std::map<int, int> counts;
            for (int w = 0; w < kReels; ++w)
                ++counts[sp.grid[std::size_t(w)][std::size_t(kLinesRows[std::size_t(line)][std::size_t(w)])]];
            std::int64_t pay = 0;
            for (auto [symbol, count] : counts) {
                if (count < 3 || symbol < 1 || symbol > kSymbols) continue;
                if (symbol == kJackpotSymbol && count == 5) {
                    sp.jackpot = true;
                    continue;
                }
                pay = std::max(pay, seat.stake * kPays[std::size_t(symbol - 1)][std::size_t(count - 3)]);
            }
            sp.won[std::to_string(line)] = pay;
            sp.isWin[std::to_string(line)] = pay > 0;
            sp.sum += pay;
        }
        if (sp.jackpot) {
            const std::string code = tierCode(game_, seat.stake);
            eng::JsonView(Catalogue::jackpots(s_.clock().now()))["results"].forEach([&](eng::JsonView j) {
                if (j["code"].str() == code) sp.pot = j["value"].i64();
            });
            sp.sum += sp.pot;
        }
        s_.reply(r, {});
        if (!game_.twoPhase) return finish(sp);
        s_.notifyPlayer(player.id);
        s_.push(r.link, "SlotUpdateMatchStatus", {{"Phase", "PHASE_1_SPIN"}, {"slotResult", gridJson(sp.grid)}});
        afterSymbols(std::move(sp));
    }

    void remember(const Account& player, Seat& seat, const eng::Json& isWin, std::int64_t sum, bool jackpot) {
        const eng::Json entry = {{"startedTime", startedTime(s_.clock().now())},
                                 {"username", player.username},
                                 {"moneyPerLine", seat.stake},
                                 {"mapPaylineIndexToIsWin", isWin},
                                 {"matchWonType", jackpot ? "MATCH_WON_TYPE_JACKPOT" : "MATCH_WON_TYPE_NORMAL"},
                                 {"sumWonMoney", sum}};
        keep(seat.mine, entry.dump());
        // A big win is one of at least fifty times the stake per line, or a jackpot.
        if (jackpot || sum >= seat.stake * 50) keep(bigWins_, entry.dump());
    }

    static void keep(std::deque<std::string>& list, std::string entry) {
        list.push_back(std::move(entry));
        while (list.size() > kHistory + 4) list.pop_front();
    }

    void history(const Request& r) {
        const Seat& seat = seats_[r.player->id];
        s_.reply(r, {});
        s_.push(r.link, game_.historyPush,
                {{"last10BigWin", eng::Json(std::vector<std::string>(bigWins_.begin(), bigWins_.end()))},
                 {"myLast10", eng::Json(std::vector<std::string>(seat.mine.begin(), seat.mine.end()))}});
    }

    /// The other players' big wins that the stand-in starts with, so that the ranking is never empty.
    void seedBigWins() {
        static constexpr std::array<const char*, 6> kNames = {"rongvang", "hoangkim", "phuquy88",
                                                              "tieuho",   "kimlong",  "ngocphung"};
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            const std::int64_t stake = std::array<std::int64_t, 6>{250, 1000, 100, 5000, 500, 10000}[i];
            eng::Json isWin = eng::Json::object();
            for (int line = 0; line < kLines; ++line) isWin[std::to_string(line)] = line % 7 == int(i % 3);
            const bool jackpot = i == 3;
            const eng::Json entry = {{"startedTime", startedTime(-eng::Millis(3600'000) * eng::Millis(6 - i))},
                                     {"username", kNames[i]},
                                     {"moneyPerLine", stake},
                                     {"mapPaylineIndexToIsWin", isWin},
                                     {"matchWonType", jackpot ? "MATCH_WON_TYPE_JACKPOT" : "MATCH_WON_TYPE_NORMAL"},
                                     {"sumWonMoney", jackpot ? 512'800'000 : stake * (60 + 17 * std::int64_t(i))}};
            keep(bigWins_, entry.dump());
        }
    }

    std::deque<std::string> bigWins_;
};

} // namespace standin::slots
