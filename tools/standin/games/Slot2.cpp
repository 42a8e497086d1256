// The 20-line slot game "slot2", played by the Vu Va Dar and Vad Arav screens: the stake per line, all
// twenty lines, seeded reels on real strips, wins for three or more of a symbol on a line, the three
// jackpots and the players' histories.
#include "Catalogue.h"
#include "Standin.h"

#include "engine/core/Random.h"

#include <array>
#include <ctime>
#include <deque>
#include <map>
#include <set>

namespace standin::slot2 {

namespace {

constexpr int kReels = 5;
constexpr int kRows = 3;
constexpr int kLines = 20;
constexpr int kSymbols = 7;
constexpr int kJackpotSymbol = 7;
constexpr std::size_t kHistory = 10;
constexpr const char* kGame = "slot2";

/// The rows of each reel on each line, top 0.
constexpr std::array<std::array<int, kReels>, kLines> kLinesRows = {{
    {1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}, {2, 2, 2, 2, 2}, {1, 1, 0, 1, 1}, {1, 1, 2, 1, 1},
    {0, 0, 1, 0, 0}, {2, 2, 1, 2, 2}, {0, 2, 0, 2, 0}, {2, 0, 2, 0, 2}, {1, 0, 2, 0, 1},
    {2, 1, 0, 1, 2}, {0, 1, 2, 1, 0}, {1, 2, 1, 0, 1}, {1, 0, 1, 2, 1}, {2, 1, 1, 1, 2},
    {0, 1, 1, 1, 0}, {1, 2, 2, 2, 1}, {1, 0, 0, 0, 1}, {2, 2, 1, 0, 0}, {0, 0, 1, 2, 2},
}};

/// How often each symbol 1 to 7 stands on a reel, out of 116.
constexpr std::array<int, kSymbols> kWeights = {30, 26, 22, 16, 11, 7, 4};

/// What a line pays, times the stake per line, for three, four and five of a symbol anywhere on it.
/// Five of symbol 7 win the jackpot of the stake's tier instead. The help picture shows this table.
constexpr std::array<std::array<int, 3>, kSymbols> kPays = {{
    {2, 5, 15},
    {2, 6, 20},
    {3, 10, 30},
    {4, 15, 50},
    {8, 25, 80},
    {12, 40, 150},
    {20, 100, 0},
}};

/// The stand-in's rounds are dated from this moment (2026-12-29 10:00:00 in UTC+7) on its clock.
constexpr std::time_t kEpoch = 1'798'513'200;

using Grid = std::array<std::array<int, kRows>, kReels>;

std::string startedTime(eng::Millis now) {
    const std::time_t t = kEpoch + std::time_t(now / 1000) + 7 * 3600;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S+07:00", &tm);
    return text;
}

std::string tierCode(std::int64_t stake) {
    return std::string("SLOT_JACKPOT_CODE_") + (stake < 101 ? "100" : stake < 1001 ? "1000" : "10000");
}

class Slot2 final : public GameHandler {
public:
    explicit Slot2(Standin& s) : s_(s) { seedBigWins(); }

    [[nodiscard]] std::vector<std::string> methods() const override {
        return {"SlotChooseMoneyPerLine", "SlotChoosePaylines", "SlotSpin", "SlotGetHistory"};
    }

    void handle(const Request& r) override {
        if (r.method == "SlotChooseMoneyPerLine") return chooseStake(r);
        if (r.method == "SlotChoosePaylines") return chooseLines(r);
        if (r.method == "SlotSpin") return spin(r);
        history(r);
    }

private:
    struct Seat {
        std::int64_t stake = 0;
        std::vector<int> lines;
        std::deque<std::string> mine;
    };

    void chooseStake(const Request& r) {
        const std::int64_t stake = r.data["moneyPerLine"].i64();
        bool listed = false;
        eng::JsonView(Catalogue::slotStakes())[kGame].forEach([&](eng::JsonView v) { listed |= v.i64() == stake; });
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

    Grid deal() {
        if (auto fixed = s_.takeFixedDeal(kGame)) {
            Grid g{};
            eng::JsonView v(*fixed);
            for (int w = 0; w < kReels; ++w)
                for (int row = 0; row < kRows; ++row)
                    g[std::size_t(w)][std::size_t(row)] = v["slotResult"][w][row].i32(1);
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

        const Grid g = deal();
        eng::Json won = eng::Json::object();
        eng::Json isWin = eng::Json::object();
        std::int64_t sum = 0;
        bool jackpot = false;
        for (int line : seat.lines) {
            std::map<int, int> counts;
            for (int w = 0; w < kReels; ++w)
                ++counts[g[std::size_t(w)][std::size_t(kLinesRows[std::size_t(line)][std::size_t(w)])]];
            std::int64_t pay = 0;
            for (auto [symbol, count] : counts) {
                if (count < 3 || symbol < 1 || symbol > kSymbols) continue;
                if (symbol == kJackpotSymbol && count == 5) {
                    jackpot = true;
                    continue;
                }
                pay = std::max(pay, seat.stake * kPays[std::size_t(symbol - 1)][std::size_t(count - 3)]);
            }
            won[std::to_string(line)] = pay;
            isWin[std::to_string(line)] = pay > 0;
            sum += pay;
        }
        std::int64_t pot = 0;
        if (jackpot) {
            const std::string code = tierCode(seat.stake);
            eng::JsonView(Catalogue::jackpots(s_.clock().now()))["results"].forEach([&](eng::JsonView j) {
                if (j["code"].str() == code) pot = j["value"].i64();
            });
            sum += pot;
        }
        player.money += sum;

        eng::Json result = eng::Json::array();
        for (const auto& reel : g) result.push_back(eng::Json(std::vector<int>(reel.begin(), reel.end())));
        s_.reply(r, {});
        s_.push(r.link, "SlotResult",
                {{"slotResult", result},
                 {"sumWonMoney", sum},
                 {"mapPaylineIndexToWonMoney", won},
                 {"matchWonType", jackpot ? "MATCH_WON_TYPE_JACKPOT" : "MATCH_WON_TYPE_NORMAL"}});
        s_.notifyPlayer(player.id);
        remember(player, seat, isWin, sum, jackpot);
        if (jackpot) {
            const eng::Json hit = {{"moneyAmount", pot},
                                   {"hitPlayerId", player.id},
                                   {"hitPlayerUsername", player.username},
                                   {"gamecode", kGame}};
            for (LinkId link : s_.links()) s_.push(link, "NotifySomeoneHitJackpot", hit);
        }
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
        s_.push(r.link, "SlotHistory",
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

    Standin& s_;
    std::map<PlayerId, Seat> seats_;
    std::deque<std::string> bigWins_;
};

const RegisterGame kSlot2("slot2", [](Standin& s) { return std::make_unique<Slot2>(s); });

} // namespace

} // namespace standin::slot2
