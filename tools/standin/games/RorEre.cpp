// Ror Ere, the shared dice match of the floating window "vevido": endless matches of a bet phase, a
// refund phase that evens the two sides out and a result phase with three seeded dice, for every
// player who asked for the state; other bettors stake and chat beside the player, the last matches
// form the history, and each day has its ranking of winners and losers.
#include "DiceRounds.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <map>
#include <set>

namespace standin::rorere {

namespace {

// Also the key passed to `resultDice` and `RegisterGame`, and the prefix of each match id.
constexpr const char* kGame = "vevido";
// These two strings travel both ways: `addBet` compares the client's selection with them, and they
// label the history lines and the stakes in `myBetInfo`.
constexpr const char* kTai = "SELECTION_TAI";
constexpr const char* kXiu = "SELECTION_XIU";
// `left_` counts ticks, not time, so the phase lengths below are in seconds only while a tick is
// 1000 ms. One full match takes 20 + 3 + 12 = 35 ticks.
constexpr eng::Millis kTick = 1000;
constexpr int kBetSeconds = 20, kRefundSeconds = 3, kResultSeconds = 12;
/// The broadcast of the totals during the bet phase, every this many seconds.
constexpr int kBroadcastEvery = 2;
constexpr std::size_t kHistory = 120, kChat = 20, kSeededHistory = 60;
// Counted in bytes of UTF-8, so a message with accented letters reaches the limit with fewer than
// 200 characters.
constexpr std::size_t kMaxMessage = 200;
/// The house keeps this share, in percent, of what a winner wins above the stake.
constexpr std::int64_t kFeePercent = 2;

constexpr std::array<const char*, 10> kBots = {"rongvang",  "hoangkim", "phuquy88", "tieuho",   "kimlong",
                                               "ngocphung", "bachho",   "thantai",  "longthan", "mayman9"};
constexpr std::array<const char*, 8> kBotLines = {"Tài đi anh em ơi",   "Xỉu chắc rồi",       "Cầu bệt Tài 5 tay",
                                                  "Theo cầu 1-1 thôi",  "Ván này all in Xỉu", "Hú hồn, về bờ rồi",
                                                  "Ai theo Tài không?", "Nghỉ tay ván này"};

enum class Phase { Bet, Refund, Result };

const char* phaseName(Phase p) {
    return p == Phase::Bet ? "PHASE_1_BET" : p == Phase::Refund ? "PHASE_2_REFUND" : "PHASE_3_RESULT";
}

/// The local calendar day of the machine, as the daily ranking is kept.
std::string today() {
    const std::time_t now = std::time(nullptr);
    // `localtime_r` fills this local struct instead of the buffer that `localtime` shares between
    // its callers.
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &tm);
    return text;
}

// Wants exactly ten characters and three numbers. The trailing `%c` must find nothing: a fourth
// conversion would make `sscanf` return 4 and fail the test.
bool isDay(const std::string& text) {
    int y = 0, m = 0, d = 0;
    char rest = 0;
    return text.size() == 10 && std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &rest) == 3 && m >= 1 &&
           m <= 12 && d >= 1 && d <= 31;
}

// One object runs one match for all players. `tick` counts `left_` down and moves the phase from
// Bet to Refund to Result and round again, while requests only add stakes, chat or watchers in
// between. Money moves at three points: `addBet` takes the stake, `refund` returns the unmatched
// part, `result` pays the winners. Everything shown to players is built by `record`, which picks
// its fields by phase.
class RorEre final : public GameHandler {
public:
    explicit RorEre(Standin& s) : s_(s) {
        // The seeded lines draw from the same `random_` as the matches, so another
        // `kSeededHistory` also changes the dice and bets that follow.
        for (std::size_t i = 0; i < kSeededHistory; ++i) remember(rollDice(random_));
        for (std::size_t i = 0; i < 6; ++i) keepChat(kBots[i], kBotLines[i]);
        startMatch();
        // The callback captures `this`, so the timer must not outlive the object; `ticks_` is
        // handed over as its owner.
        s_.clock().every(ticks_, kTick, [this] { tick(); });
    }

    [[nodiscard]] std::vector<std::string> methods() const override {
        return {"VevidoGetInfo", "VevidoAddBet", "VevidoChat", "TopVevido"};
    }

    // Whatever is not one of the first three names falls through to `top`, so a name added to
    // `methods` needs its own branch here.
    void handle(const Request& r) override {
        if (r.method == "VevidoGetInfo") return getInfo(r);
        if (r.method == "VevidoAddBet") return addBet(r);
        if (r.method == "VevidoChat") return chat(r);
        top(r);
    }

    // Only the pushes stop. A stake already placed stays in `bets_` and is still refunded or paid
    // when the match goes on.
    void playerGone(PlayerId player) override { watchers_.erase(player); }

private:
    // Stakes of one player in the current match. Both sides may be above zero at once, and after
    // `refund` they hold only what stayed in play.
    struct Bets {
        std::int64_t tai = 0, xiu = 0;
    };
    // One player's results on one day. `start` is the balance before the first counted match,
    // `finish` the balance after the latest, and `change` the sum of wins and losses in this game
    // alone, so `start + change` differs from `finish` if the balance moved elsewhere.
    struct DayRecord {
        std::int64_t start = 0, finish = 0, change = 0;
        int streak = 0, peak = 0;
    };

    // ------------------------------------------------------------------ the match

    void startMatch() {
        // Raised before use, so the first match is 1001 and its id `vevido_money_1001`.
        ++number_;
        phase_ = Phase::Bet;
        left_ = kBetSeconds;
        // `winnings_` is not cleared here: `record` reads it only in the result phase, and
        // `result` empties it before filling it.
        bets_.clear();
        botTai_ = botXiu_ = 0;
        botsTai_.clear();
        botsXiu_.clear();
        dice_ = {};
        for (auto& [player, _] : watchers_) s_.pushToPlayer(player, "VevidoNotifyStartGame", eng::Json::object());
        broadcast(true);
    }

    void tick() {
        --left_;
        if (phase_ == Phase::Bet) {
            // The bots bet before the time check, so their stakes of the last tick are already in
            // the totals that `refund` evens out.
            botsBet();
            if (left_ <= 0) return refund();
            // With 20 seconds this sends at 18, 16 and so on down to 2; at 0 `refund` has taken
            // over and sends its own broadcast.
            if (left_ % kBroadcastEvery == 0) broadcast(false);
            if (random_.between(0, 6) == 0) botChat();
        } else if (phase_ == Phase::Refund) {
            if (left_ <= 0) result();
        } else if (left_ <= 0) {
            startMatch();
        }
    }

    void botsBet() {
        const int count = int(random_.between(0, 3));
        for (int i = 0; i < count; ++i) {
            const auto bot = std::size_t(random_.between(0, std::int64_t(kBots.size()) - 1));
            const std::int64_t amount = std::array<std::int64_t, 6>{
                1000, 5000, 10'000, 50'000, 100'000, 500'000}[std::size_t(random_.between(0, 5))];
            if (random_.between(0, 1) == 0) {
                botTai_ += amount;
                // A set of indexes into `kBots`, so a bot that bets several times on a side counts
                // as one player there, though each amount is added.
                botsTai_.insert(bot);
            } else {
                botXiu_ += amount;
                botsXiu_.insert(bot);
            }
        }
    }

    std::int64_t onTai() const {
        std::int64_t sum = botTai_;
        for (const auto& [_, b] : bets_) sum += b.tai;
        return sum;
    }
    std::int64_t onXiu() const {
        std::int64_t sum = botXiu_;
        for (const auto& [_, b] : bets_) sum += b.xiu;
        return sum;
    }
    int playersOn(bool tai) const {
        int n = int(tai ? botsTai_.size() : botsXiu_.size());
        // The comparison adds 1 or 0, so a player with money on both sides is counted once on
        // each.
        for (const auto& [_, b] : bets_) n += (tai ? b.tai : b.xiu) > 0;
        return n;
    }

    /// The heavier side gives back, in proportion, what the lighter side cannot match.
    void refund() {
        phase_ = Phase::Refund;
        left_ = kRefundSeconds;
        // Taken before any stake is cut; the loop below must use these fixed totals, or later
        // players would be cut by another ratio.
        const std::int64_t tai = onTai(), xiu = onXiu();
        const bool taiHeavy = tai > xiu;
        const std::int64_t heavy = std::max(tai, xiu), light = std::min(tai, xiu);
        if (heavy > 0 && heavy != light) {
            auto cut = [&](std::int64_t& bet) {
                // What stays is rounded down. With 300 against 100, a bet of 50 keeps 50 * 100 /
                // 300 = 16 and gets 34 back. With nothing on the lighter side the whole bet
                // returns.
                const std::int64_t back = bet - bet * light / heavy;
                bet -= back;
                return back;
            };
            // A sum of money, not a head count: what the players keep on the heavier side. Each
            // share is rounded down, so it cannot exceed `light`, and the bots' total takes up the
            // remainder.
            std::int64_t players = 0;
            for (auto& [player, b] : bets_) {
                const std::int64_t back = cut(taiHeavy ? b.tai : b.xiu);
                // Read after `cut` has changed the bet through its reference, so this adds the
                // reduced stake.
                players += taiHeavy ? b.tai : b.xiu;
                // Skips players with nothing on the heavier side; their stake on the lighter side
                // stays whole.
                if (back <= 0) continue;
                if (Account* a = s_.accounts().byId(player)) {
                    a->money += back;
                    s_.notifyPlayer(player);
                }
            }
            // The other bettors keep what is left, so that the two sides stand exactly even.
            (taiHeavy ? botTai_ : botXiu_) = std::max<std::int64_t>(0, light - players);
        }
        broadcast(false);
    }

    void result() {
        phase_ = Phase::Result;
        left_ = kResultSeconds;
        dice_ = resultDice(s_, kGame, random_);
        // 11 and above is Tai, 10 and below is Xiu, with no exception for triples. `remember`
        // repeats this test, and the two must agree or the history would contradict the payout.
        const bool tai = dice_[0] + dice_[1] + dice_[2] > 10;
        winnings_.clear();
        // Read once before the loop, so a match that runs past midnight counts for the day it
        // ends, for all its players alike.
        const std::string day = today();
        for (auto& [player, b] : bets_) {
            const std::int64_t stake = b.tai + b.xiu, won = tai ? b.tai : b.xiu;
            // The stake comes back whole and the fee falls on the gain only: 100 on the winning
            // side pays 100 + 98 = 198. The division rounds the gain down, so 16 pays 16 + 15 =
            // 31.
            const std::int64_t paid = won > 0 ? won + won * (100 - kFeePercent) / 100 : 0;
            Account* a = s_.accounts().byId(player);
            // A player whose whole stake was refunded has not played: no winnings entry, no day
            // record, and the streak stays as it was.
            if (!a || stake <= 0) continue;
            a->money += paid;
            winnings_[player] = paid;
            DayRecord& rec = days_[day][player];
            // Works back to the balance before the bet. From 1000 with 300 staked and won, the
            // balance is now 700 + 594 = 1294, and 1294 - 594 + 300 gives 1000 again.
            if (rec.start == 0 && rec.finish == 0) rec.start = a->money - paid + stake;
            rec.finish = a->money;
            rec.change += paid - stake;
            // Only a net gain extends the streak. Equal winning stakes of 100 on both sides pay
            // 198 for 200, which counts as a loss and resets it.
            rec.streak = paid > stake ? rec.streak + 1 : 0;
            rec.peak = std::max(rec.peak, rec.streak);
            s_.notifyPlayer(player);
        }
        // Must come before the broadcast, which sends the history in this phase and would
        // otherwise lack the match just decided.
        remember(dice_);
        broadcast(false);
    }

    void remember(const Dice& dice) {
        const bool tai = dice[0] + dice[1] + dice[2] > 10;
        keepNewest(history_,
                   std::string(tai ? kTai : kXiu) + "|[" + std::to_string(dice[0]) + " " + std::to_string(dice[1]) +
                       " " + std::to_string(dice[2]) + "]",
                   kHistory);
    }

    // ------------------------------------------------------------------ what the players see

    std::string matchId() const { return std::string(kGame) + "_money_" + std::to_string(number_); }

    eng::Json record(PlayerId player) const {
        eng::Json data = {
            {"phase", phaseName(phase_)},         {"matchId", matchId()},  {"NOPlayersOnTai", playersOn(true)},
            {"NOPlayersOnXiu", playersOn(false)}, {"moneyOnTai", onTai()}, {"moneyOnXiu", onXiu()}};
        if (phase_ == Phase::Bet) data["remainingBetDuration"] = std::max(left_, 0);
        if (phase_ == Phase::Result) {
            data["shakingResult"] = diceJson(dice_);
            if (auto it = winnings_.find(player); it != winnings_.end()) data["myEndMatchWinningMoney"] = it->second;
        }
        // `at` behind a `count` because the method is const; it also keeps mere watchers out of
        // `bets_`.
        const Bets mine = bets_.count(player) ? bets_.at(player) : Bets{};
        data["myBetInfo"] = {{std::to_string(player), {{kTai, mine.tai}, {kXiu, mine.xiu}}}};
        return data;
    }

    /// The full state to each watcher; `fresh` adds the history and the chat.
    void broadcast(bool fresh) {
        for (auto& [player, _] : watchers_) {
            // Built anew for each watcher, since the record carries that player's own stakes and
            // winnings.
            eng::Json data = record(player);
            if (fresh || phase_ == Phase::Result) data["vevidoHistory"] = listJson(history_);
            if (fresh) data["ChatHistory"] = listJson(chat_);
            s_.pushToPlayer(player, "VevidoUpdateMatchInfoForAll", data);
        }
    }

    void getInfo(const Request& r) {
        // From here on the player receives each broadcast, until `playerGone`.
        watchers_[r.player->id] = true;
        s_.reply(r, {});
        eng::Json data = record(r.player->id);
        data["vevidoHistory"] = listJson(history_);
        data["ChatHistory"] = listJson(chat_);
        s_.push(r.link, "VevidoUpdateMatchStatusForPlayer", data);
    }

    void addBet(const Request& r) {
        Account& player = *r.player;
        const std::string side = r.data["selection"].str();
        const std::int64_t amount = r.data["moneyValue"].i64();
        if (phase_ != Phase::Bet) return s_.refuse(r, "You can only bet in PHASE_1_BET");
        // Has to precede the booking below, where anything other than Tai is added to Xiu.
        if (side != kTai && side != kXiu) return s_.refuse(r, "Cửa cược không hợp lệ");
        // A negative amount would pass the balance check and raise the balance when subtracted.
        if (amount <= 0) return s_.refuse(r, "Mức cược không hợp lệ");
        if (amount > player.money) return s_.refuse(r, "Not enough money");
        player.money -= amount;
        // Creates an empty entry for the first bet; further bets add up, on either side.
        Bets& b = bets_[player.id];
        (side == kTai ? b.tai : b.xiu) += amount;
        watchers_[player.id] = true;
        s_.reply(r, {{"selection", side}, {"moneyValue", amount}});
        s_.notifyPlayer(player.id);
        s_.push(r.link, "VevidoUpdateMatchStatusForPlayer", record(player.id));
    }

    // ------------------------------------------------------------------ chat and ranking

    void keepChat(const std::string& name, const std::string& message) {
        keepNewest(chat_, name + "|" + message, kChat);
    }

    void sendChat(const std::string& name, const std::string& message) {
        keepChat(name, message);
        for (auto& [player, _] : watchers_)
            s_.pushToPlayer(player, "VevidoChat", {{"senderName", name}, {"message", message}});
    }

    void botChat() {
        const auto bot = std::size_t(random_.between(0, std::int64_t(kBots.size()) - 1));
        const auto line = std::size_t(random_.between(0, std::int64_t(kBotLines.size()) - 1));
        sendChat(kBots[bot], kBotLines[line]);
    }

    void chat(const Request& r) {
        std::string message = r.data["message"].str();
        if (message.empty()) return s_.refuse(r, "Tin nhắn trống");
        // Cut at a character boundary: bytes that continue a letter are never the first kept out.
        if (message.size() > kMaxMessage) {
            // If a three-byte letter occupies bytes 199 to 201, byte 200 is a continuation byte,
            // so the cut moves back to 199 and drops the letter whole.
            std::size_t cut = kMaxMessage;
            while (cut > 0 && (static_cast<unsigned char>(message[cut]) & 0xC0) == 0x80) --cut;
            message.resize(cut);
        }
        s_.reply(r, {});
        // The name is the account's own, whatever the message claims.
        const Account& a = *r.player;
        sendChat(a.displayName.empty() ? a.username : a.displayName, message);
    }

    /// The other players' rows of a day, the same for the same day.
    std::vector<eng::Json> botRows(const std::string& day) const {
        // The day's text is hashed into the seed of a local generator, so repeated requests show
        // the same rows and `random_` is not advanced. Unsigned overflow in the multiplication
        // wraps, as intended for a hash.
        std::uint64_t h = 1469598103934665603ull;
        for (char c : day) h = (h ^ std::uint64_t(static_cast<unsigned char>(c))) * 1099511628211ull;
        eng::Random random(h);
        std::vector<eng::Json> rows;
        for (const char* name : kBots) {
            const std::int64_t start = random.between(1, 400) * 100'000;
            const std::int64_t change = random.between(-60, 80) * 50'000;
            rows.push_back({{"username", name},
                            {"peak_win_streak", random.between(0, 12)},
                            {"change_money", change},
                            {"start_money", start},
                            {"finish_money", std::max<std::int64_t>(0, start + change)}});
        }
        return rows;
    }

    void top(const Request& r) {
        const std::string day = r.data["TopDate"].str();
        if (!isDay(day)) return s_.refuse(r, "Ngày không hợp lệ");
        const bool desc = r.data["IsDesc"].boolean(true);
        std::vector<eng::Json> rows = botRows(day);
        // `find` rather than `[]`, so asking for a day without matches adds no empty entry.
        if (auto it = days_.find(day); it != days_.end())
            for (const auto& [player, rec] : it->second)
                if (const Account* a = s_.accounts().byId(player))
                    rows.push_back({{"username", a->username},
                                    {"peak_win_streak", rec.peak},
                                    {"change_money", rec.change},
                                    {"start_money", rec.start},
                                    {"finish_money", rec.finish}});
        // Stable, so rows with equal change keep their order: the bots first, then the players by
        // id.
        std::stable_sort(rows.begin(), rows.end(), [desc](const eng::Json& a, const eng::Json& b) {
            const auto x = a["change_money"].get<std::int64_t>(), y = b["change_money"].get<std::int64_t>();
            return desc ? x > y : x < y;
        });
        // The first three of the winners' ranking take a prize.
        if (desc)
            for (std::size_t i = 0; i < rows.size() && i < 3; ++i)
                if (rows[i]["change_money"].get<std::int64_t>() > 0)
                    rows[i]["bonus"] = std::array<std::int64_t, 3>{5'000'000, 2'000'000, 1'000'000}[i];
        // The bonus is a field of the reply only; this method changes no balance.
        s_.reply(r, {{"Rows", rows}, {"TopDate", day}, {"IsDesc", desc}});
    }

    Standin& s_;
    /// Its own source, so that the matches never shift the deals of the other games.
    eng::Random random_{0x7a1e};
    eng::Owner ticks_;
    Phase phase_ = Phase::Bet;
    int left_ = 0;
    std::int64_t number_ = 1000;
    std::map<PlayerId, Bets> bets_;
    std::int64_t botTai_ = 0, botXiu_ = 0;
    std::set<std::size_t> botsTai_, botsXiu_;
    Dice dice_{};
    // Payout per player of the last decided match, stake included; a loser has an entry of 0.
    std::map<PlayerId, std::int64_t> winnings_;
    // Used as a set: only the keys matter, and the value is true wherever it is written.
    std::map<PlayerId, bool> watchers_;
    std::deque<std::string> history_, chat_;
    // Keyed by the text that `today` produces, the same form that `isDay` demands of a request.
    std::map<std::string, std::map<PlayerId, DayRecord>> days_;
};

// Registers the game during static initialisation, before `main`; the factory builds one handler
// for the `Standin` it is given.
const RegisterGame kRorEre(kGame, [](Standin& s) { return std::make_unique<RorEre>(s); });

} // namespace

} // namespace standin::rorere
