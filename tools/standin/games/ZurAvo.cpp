// Zed Eza, the shared round of six faces of the floating window "zuravo": endless rounds of a bet
// phase and a result phase with three seeded dice, for every player who asked for the state; other
// bettors stake beside the player, and the last rounds form the history. A stake on a face that the
// dice show comes back with itself once for every die that shows it.
#include "DiceRounds.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace standin::zuravo {

namespace {

// One repeating timer drives the rounds: each tick counts the phase down, and when the count runs
// out it either settles the bets or opens the next round. Requests work on the same state between
// ticks: asking for the state or placing a bet makes the player a watcher, and watchers receive
// the broadcasts. Money leaves the account when a bet is accepted and comes back only at
// settlement. One function builds the state message for broadcasts and single pushes alike, so
// both show the same fields.
constexpr const char* kGame = "zuravo";
// The order matters: the face at index i stands for the die value i + 1 and for the fields
// numbered i + 1, so SELECTION_3 is index 2, die value 3 and "moneyOn3".
constexpr std::array<const char*, 6> kFaces = {"SELECTION_1", "SELECTION_2", "SELECTION_3",
                                               "SELECTION_4", "SELECTION_5", "SELECTION_6"};
constexpr eng::Millis kTick = 1000;
constexpr int kBetSeconds = 25, kResultSeconds = 10;
/// The broadcast of the totals during the bet phase, every this many seconds.
constexpr int kBroadcastEvery = 2;
constexpr std::size_t kHistory = 60, kSeededHistory = 30;
constexpr std::int64_t kBots = 12;

enum class Phase { Bet, Result };

class ZurAvo final : public GameHandler {
public:
    explicit ZurAvo(Standin& s) : s_(s) {
        // The history is seeded before the first round starts. That round's broadcast reaches
        // nobody, since no player watches yet.
        for (std::size_t i = 0; i < kSeededHistory; ++i) remember(rollDice(random_));
        startRound();
        s_.clock().every(ticks_, kTick, [this] { tick(); });
    }

    [[nodiscard]] std::vector<std::string> methods() const override { return {"ZuravoGetInfo", "ZuravoAddBet"}; }

    void handle(const Request& r) override {
        if (r.method == "ZuravoGetInfo") return getInfo(r);
        addBet(r);
    }

    // Only the broadcasts stop. The stakes of a player who leaves stay in the round, and result()
    // still pays them through the account.
    void playerGone(PlayerId player) override { watchers_.erase(player); }

private:
    using Stakes = std::array<std::int64_t, 6>;

    // Clears everything that belongs to one round before the broadcast, so that watchers never get
    // old stakes under the new match id. The number rises first, so the first round is
    // "zuravo_5001_money".
    void startRound() {
        ++number_;
        phase_ = Phase::Bet;
        left_ = kBetSeconds;
        stakes_.clear();
        bots_ = {};
        botPlayers_ = {};
        winnings_.clear();
        for (PlayerId player : watchers_) s_.pushToPlayer(player, "ZuravoNotifyStartGame", eng::Json::object());
        broadcast(true);
    }

    // With 25 seconds to bet, left_ runs from 24 down to 0: totals go out at 24, 22 and so on to
    // 2, and at 0 result() sends its own broadcast, which is why the tick returns there.
    void tick() {
        --left_;
        if (phase_ == Phase::Bet) {
            botsBet();
            if (left_ <= 0) return result();
            if (left_ % kBroadcastEvery == 0) broadcast(false);
        } else if (left_ <= 0) {
            startRound();
        }
    }

    void botsBet() {
        const int count = int(random_.between(0, 4));
        for (int i = 0; i < count; ++i) {
            const auto face = std::size_t(random_.between(0, 5));
            bots_[face] +=
                std::array<std::int64_t, 5>{500, 1000, 10'000, 100'000, 500'000}[std::size_t(random_.between(0, 4))];
            // The count of bettors stops at kBots, while the money on the face goes on growing.
            botPlayers_[face] = std::min(kBots, botPlayers_[face] + 1);
        }
    }

    std::int64_t onFace(std::size_t face) const {
        std::int64_t sum = bots_[face];
        for (const auto& [_, stakes] : stakes_) sum += stakes[face];
        return sum;
    }
    std::int64_t playersOn(std::size_t face) const {
        std::int64_t n = botPlayers_[face];
        // A player counts once per face however often they bet on it, because addBet() merges the
        // stakes into one sum.
        for (const auto& [_, stakes] : stakes_) n += stakes[face] > 0;
        return n;
    }

    // Settles the round once, on the change of phase. The dice are drawn only here, so no message
    // of the bet phase can carry them.
    void result() {
        phase_ = Phase::Result;
        left_ = kResultSeconds;
        dice_ = resultDice(s_, kGame, random_);
        for (auto& [player, stakes] : stakes_) {
            std::int64_t paid = 0;
            for (std::size_t face = 0; face < stakes.size(); ++face) {
                const auto shown = std::count(dice_.begin(), dice_.end(), int(face + 1));
                // The stake was taken when the bet was placed, so the 1 gives it back. With dice
                // 3, 3 and 5, a stake of 1000 on face 3 pays 1000 * (1 + 2) = 3000, on face 5 it
                // pays 2000, and on face 1 nothing.
                if (shown > 0) paid += stakes[face] * (1 + shown);
            }
            // Losers are recorded with 0, so record() tells them a winning of 0, while a player
            // without stakes gets no such field.
            winnings_[player] = paid;
            if (Account* a = s_.accounts().byId(player); a && paid > 0) {
                a->money += paid;
                s_.notifyPlayer(player);
            }
        }
        // Comes before the broadcast, so that the history sent with the result already includes
        // these dice.
        remember(dice_);
        broadcast(false);
    }

    void remember(const Dice& dice) {
        keepNewest(history_, std::to_string(dice[0]) + "|" + std::to_string(dice[1]) + "|" + std::to_string(dice[2]),
                   kHistory);
    }

    std::string matchId() const { return std::string(kGame) + "_" + std::to_string(number_) + "_money"; }

    // The totals are the same for everyone; the winnings and "myBetInfo" belong to `player`. A
    // player without stakes gets zeros and no entry in stakes_.
    eng::Json record(PlayerId player) const {
        eng::Json data = {{"phase", phase_ == Phase::Bet ? "PHASE_1_BET" : "PHASE_3_RESULT"}, {"matchId", matchId()}};
        if (phase_ == Phase::Bet) data["remainingBetDuration"] = std::max(left_, 0);
        if (phase_ == Phase::Result) {
            data["shakingResult"] = diceJson(dice_);
            if (auto it = winnings_.find(player); it != winnings_.end()) data["myEndMatchWinningMoney"] = it->second;
        }
        const Stakes mine = stakes_.count(player) ? stakes_.at(player) : Stakes{};
        eng::Json own = eng::Json::object();
        for (std::size_t face = 0; face < kFaces.size(); ++face) {
            const std::string n = std::to_string(face + 1);
            data["moneyOn" + n] = onFace(face);
            data["NOPlayersOn" + n] = playersOn(face);
            own[kFaces[face]] = mine[face];
        }
        data["myBetInfo"] = own;
        return data;
    }

    /// The state to each watcher; `fresh` and the result add the history.
    void broadcast(bool fresh) {
        for (PlayerId player : watchers_) {
            eng::Json data = record(player);
            if (fresh || phase_ == Phase::Result) data["vevidoHistory"] = listJson(history_);
            s_.pushToPlayer(player, "ZuravoUpdateMatchStatusForPlayer", data);
        }
    }

    void getInfo(const Request& r) {
        watchers_.insert(r.player->id);
        // The reply is empty; the state follows as a push on the same link, with the history.
        s_.reply(r, {});
        eng::Json data = record(r.player->id);
        data["vevidoHistory"] = listJson(history_);
        s_.push(r.link, "ZuravoUpdateMatchStatusForPlayer", data);
    }

    // Every check comes before the first change, so a refused bet leaves the money, stakes and
    // watchers as they were.
    void addBet(const Request& r) {
        Account& player = *r.player;
        const std::string selection = r.data["selection"].str();
        const std::int64_t amount = r.data["moneyValue"].i64();
        const auto face = std::find(kFaces.begin(), kFaces.end(), selection);
        if (phase_ != Phase::Bet) return s_.refuse(r, "You can only bet in PHASE_1_BET");
        if (face == kFaces.end()) return s_.refuse(r, "Cửa cược không hợp lệ");
        if (amount <= 0) return s_.refuse(r, "Mức cược không hợp lệ");
        if (amount > player.money) return s_.refuse(r, "Not enough money");
        player.money -= amount;
        // The first bet of a player creates an entry of six zeros; later ones add to it, so 1000
        // and then 500 on one face make 1500.
        stakes_[player.id][std::size_t(face - kFaces.begin())] += amount;
        // Someone who bets without having asked for the state still gets the result this way.
        watchers_.insert(player.id);
        s_.reply(r, {{"selection", selection}, {"moneyValue", amount}});
        s_.notifyPlayer(player.id);
        s_.push(r.link, "ZuravoUpdateMatchStatusForPlayer", record(player.id));
    }

    Standin& s_;
    /// Its own source, so that the rounds never shift the deals of the other games.
    eng::Random random_{0xb0c0};
    eng::Owner ticks_;
    Phase phase_ = Phase::Bet;
    int left_ = 0;
    std::int64_t number_ = 5000;
    std::map<PlayerId, Stakes> stakes_;
    Stakes bots_{}, botPlayers_{};
    Dice dice_{};
    std::map<PlayerId, std::int64_t> winnings_;
    std::set<PlayerId> watchers_;
    std::deque<std::string> history_;
};

const RegisterGame kZurAvo(kGame, [](Standin& s) { return std::make_unique<ZurAvo>(s); });

} // namespace

} // namespace standin::zuravo
