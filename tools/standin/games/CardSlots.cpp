// The card mini slots that answer a spin with one result: Ba Cây ("slotbacay", three cards of the 36
// from 2 to 9 and the ace) and Poker ("slotpoker", five cards of 52). Each is a row of kGames: the stake
// per line from the bet lists, seeded cards, the hands of its rules picture times the stake, the
// jackpot of the stake for the best hand, and the players' histories.
#include "CardSlotDeals.h"

namespace standin::cardslots {

namespace {

struct Game {
    const char* code;
    const char* stakeMethod;
    const char* spinMethod;
    const char* historyMethod;
    const char* resultPush;
    const char* cardsKey;
    const char* historyPush;
    const char* jackpotPrefix;
    int cards;
    bool baCay;
    /// The multiple of the stake that a hand pays; -1 for the jackpot.
    int (*pays)(const std::vector<Card>&);
};

/// Ba Cây: three aces the jackpot, three of a kind 30, a run 10, one suit 4, nine points 2.
int baCayPays(const std::vector<Card>& c) {
    const auto g = groups(c);
    if (g[0] == 3) return c[0].rank == 14 ? -1 : 30;
    if (straight(c)) return 10;
    if (flush(c)) return 4;
    int points = 0;
    for (const Card& card : c) points += card.rank == 14 ? 1 : card.rank;
    return points % 10 == 9 ? 2 : 0;
}

/// Poker: the royal flush the jackpot, then the hands of the rules picture.
int pokerPays(const std::vector<Card>& c) {
    const bool f = flush(c), s = straight(c);
    const auto g = groups(c);
    int low = 14;
    for (const Card& card : c) low = std::min(low, card.rank);
    if (f && s) return low == 10 ? -1 : 100;
    if (g[0] == 4) return 40;
    if (g[0] == 3 && g[1] == 2) return 12;
    if (f) return 8;
    if (s) return 5;
    if (g[0] == 3) return 3;
    if (g[0] == 2 && g[1] == 2) return 2;
    if (g[0] == 2) {
        std::map<int, int> counts;
        for (const Card& card : c) ++counts[card.rank];
        for (auto [rank, n] : counts)
            if (n == 2 && rank >= 11) return 1;
    }
    return 0;
}

constexpr std::array<Game, 2> kGames = {{
    {"slotbacay", "SlotbacayChooseMoneyPerLine", "SlotbacaySpin", "SlotbacayGetHistory", "SlotbacayResult",
     "slotbacayResult", "SlotbacayHistory", "SLOTBACAY_JACKPOT_CODE_", 3, true, baCayPays},
    {"slotpoker", "SlotpokerChooseMoneyPerLine", "SlotpokerSpin", "SlotpokerGetHistory", "SlotpokerResult",
     "slotpokerResult", "SlotpokerHistory", "SLOTPOKER_JACKPOT_CODE_", 5, false, pokerPays},
}};

class CardSlot final : public GameHandler {
public:
    CardSlot(Standin& s, const Game& game) : s_(s), game_(game) { seedBigWins(); }

    [[nodiscard]] std::vector<std::string> methods() const override {
        return {game_.stakeMethod, game_.spinMethod, game_.historyMethod};
    }

    void handle(const Request& r) override {
        if (r.method == game_.stakeMethod) return chooseStake(r);
        if (r.method == game_.spinMethod) return spin(r);
        s_.reply(r, {});
        s_.push(r.link, game_.historyPush, history_.push(r.player->id));
    }

private:
    void chooseStake(const Request& r) {
        const std::int64_t stake = r.data["moneyPerLine"].i64();
        if (!listedStake(game_.code, stake)) return s_.refuse(r, "Mức cược không hợp lệ");
        stakes_[r.player->id] = stake;
        s_.reply(r, {{"moneyPerLine", stake}});
    }

    void spin(const Request& r) {
        Account& player = *r.player;
        const std::int64_t stake = stakes_[player.id];
        if (stake <= 0) return s_.refuse(r, "Bạn chưa chọn mức cược");
        if (player.money < stake) return s_.refuse(r, "Not enough money");
        player.money -= stake;
        const auto cards = draw(s_, game_.code, game_.cards, game_.baCay);
        const int pays = game_.pays(cards);
        const bool jackpot = pays < 0;
        const std::int64_t won =
            jackpot ? jackpotValue(s_, game_.jackpotPrefix + std::to_string(stake)) : stake * std::int64_t(pays);
        player.money += won;
        s_.reply(r, {});
        s_.push(r.link, game_.resultPush,
                {{game_.cardsKey, reelsOf(cards)},
                 {"sumWonMoney", won},
                 {"matchWonType", jackpot ? "MATCH_WON_TYPE_JACKPOT" : "MATCH_WON_TYPE_NORMAL"}});
        s_.notifyPlayer(player.id);
        // A big win is one of at least ten times the stake, or a jackpot.
        history_.add(player.id, round(s_, player.username, stake, won, jackpot), jackpot || won >= stake * 10);
    }

    /// The other players' big wins that the stand-in starts with, so that the ranking is never empty.
    void seedBigWins() {
        static constexpr std::array<const char*, 4> kNames = {"baicao99", "hoangkim", "latbai", "kimlong"};
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            const std::int64_t stake = std::array<std::int64_t, 4>{1000, 100, 10000, 1000}[i];
            eng::Json entry = round(s_, kNames[i], stake, stake * (10 + 20 * std::int64_t(i)), false);
            entry["startedTime"] = startedTime(-eng::Millis(3600'000) * eng::Millis(5 - i));
            history_.seed(entry);
        }
    }

    Standin& s_;
    const Game& game_;
    std::map<PlayerId, std::int64_t> stakes_;
    History history_;
};

const RegisterGame kBaCay(kGames[0].code, [](Standin& s) { return std::make_unique<CardSlot>(s, kGames[0]); });
const RegisterGame kPoker(kGames[1].code, [](Standin& s) { return std::make_unique<CardSlot>(s, kGames[1]); });

} // namespace

} // namespace standin::cardslots
