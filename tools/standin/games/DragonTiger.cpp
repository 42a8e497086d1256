// Dragon Tiger at the stand-in ("dragontiger"): one house match after another, in VIZ, without
// rooms. A match takes bets for 15 s, closes for 3 s, deals one card to Dragon and one to Tiger and
// pays the doors; the players who asked for the match lately hear each change of the amounts and
// the finish of every match. Bots stake on the doors, so that the totals move. A test fixes the
// next cards with `fixNextDeal("dragontiger", {"dragon": {"Rank": "K", "Suit": "h"}, "tiger": ...})`.
#include "GameHandler.h"
#include "Standin.h"

#include "engine/core/Clock.h"
#include "engine/core/Owner.h"
#include "engine/core/Random.h"

#include <array>
#include <map>
#include <set>
#include <string>

namespace standin::dragontiger {

namespace {

constexpr eng::Millis kBetting = 15'000, kClosed = 3'000, kResult = 5'000, kBotEvery = 1'500;
/// A link that has not asked for the match for this long hears no more pushes.
constexpr eng::Millis kWatching = 6'000;
// Lowest first, so that the index is also a card's strength in winning(): the ace is 0, the seven
// 6 and the king 12.
constexpr std::array<const char*, 13> kRanks = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"};
constexpr std::array<const char*, 4> kSuits = {"s", "c", "d", "h"};
// In the same order as kSuits, because one suit index reads both: 3 is "h" on a card and "HEART"
// in a door's name.
constexpr std::array<const char*, 4> kSuitNames = {"SPADE", "CLUB", "DIAMOND", "HEART"};
constexpr std::array<const char*, 15> kChoices = {
    "C_DRAGON",         "C_TIGER",         "C_TIE",          "C_DRAGON_SPADE", "C_DRAGON_HEART",
    "C_DRAGON_DIAMOND", "C_DRAGON_CLUB",   "C_DRAGON_SMALL", "C_DRAGON_BIG",   "C_TIGER_SPADE",
    "C_TIGER_HEART",    "C_TIGER_DIAMOND", "C_TIGER_CLUB",   "C_TIGER_SMALL",  "C_TIGER_BIG"};
constexpr std::array<std::int64_t, 5> kBotChips = {500, 1'000, 10'000, 100'000, 500'000};

struct Card {
    int rank = 0; // 0 is the ace
    int suit = 0;
};

/// What a stake of one brings back on a winning door: the stake and the win.
std::int64_t returns(const std::string& choice) {
    if (choice == "C_TIE") return 9;
    if (choice == "C_DRAGON" || choice == "C_TIGER") return 2;
    if (choice.ends_with("_SMALL") || choice.ends_with("_BIG")) return 2;
    // The suit doors are what remains: 500 on C_DRAGON_HEART brings back 2'000. An unknown name
    // would end here too, so bet() admits names from kChoices only.
    return 4;
}

// Each phase sets the timer of the next: startMatch(), close(), finish() and startMatch() again,
// 15 s, 3 s and 5 s apart. finished_ holds from close() to the next startMatch(), and bets_ and
// totals_ last for one match.
class DragonTiger final : public GameHandler, public eng::Owner {
public:
    explicit DragonTiger(Standin& s) : s_(s) { startMatch(); }

    [[nodiscard]] std::vector<std::string> methods() const override {
        return {"DragontigerGetCurrentMatch", "DragontigerSendMove"};
    }

    // A request of a logged-in player, a bet included, renews the link in watchers_ before it is
    // answered, so a bettor also hears the push that the bet sets off.
    void handle(const Request& r) override {
        if (!r.player) return s_.refuse(r, "err:not_logged_in");
        watchers_[r.link] = {s_.clock().now(), r.player->id};
        if (r.method == "DragontigerGetCurrentMatch") return s_.reply(r, state(r.player->id));
        bet(r);
    }

private:
    // The old stakes are cleared here and not in finish(), so that the amounts of the finished
    // match can still be asked for while its result stands.
    void startMatch() {
        ++matchId_;
        bets_.clear();
        totals_.clear();
        finished_ = false;
        endsAt_ = s_.clock().now() + kBetting;
        s_.clock().every(*this, kBotEvery, [this] { botsBet(); });
        s_.clock().after(*this, kBetting, [this] { close(); });
    }

    void close() {
        // Ends the bots' repeating timer. It has to come before the next after(), or the timer for
        // finish() would be dropped with the others.
        cancelOwned();
        finished_ = true;
        pushAll("COMMAND_MATCH_UPDATE", false);
        s_.clock().after(*this, kClosed, [this] { finish(); });
    }

    // bet() has already taken the stakes, so `back` is stake and win together: 1'000 on C_DRAGON
    // and 500 on C_DRAGON_HEART, both winning, give 2'000 + 2'000 = 4'000. A losing door adds
    // nothing.
    void finish() {
        deal();
        std::set<std::string> winners = winning();
        for (auto& [player, doors] : bets_) {
            std::int64_t back = 0;
            for (const auto& [choice, amount] : doors)
                if (winners.count(choice)) back += amount * returns(choice);
            // Noted even when it is 0, and before the push below, because state() reads each
            // viewer's amount from won_.
            won_[player] = back;
            if (Account* a = s_.accounts().byId(player); a && back > 0) {
                a->money += back;
                s_.notifyPlayer(player);
            }
        }
        pushAll("COMMAND_MATCH_FINISH", true);
        won_.clear();
        s_.clock().after(*this, kResult, [this] { startMatch(); });
    }

    void deal() {
        // The two cards are drawn independently, so they can be the same card. A fixed deal then
        // writes over them, and a rank or suit that it leaves out or misspells keeps its drawn
        // value.
        dragon_ = {int(s_.random().between(0, 12)), int(s_.random().between(0, 3))};
        tiger_ = {int(s_.random().between(0, 12)), int(s_.random().between(0, 3))};
        if (auto fixed = s_.takeFixedDeal("dragontiger")) {
            auto read = [](eng::JsonView c, Card& card) {
                for (int i = 0; i < int(kRanks.size()); ++i)
                    if (c["Rank"].str() == kRanks[std::size_t(i)]) card.rank = i;
                for (int i = 0; i < int(kSuits.size()); ++i)
                    if (c["Suit"].str() == kSuits[std::size_t(i)]) card.suit = i;
            };
            read(eng::JsonView(*fixed)["dragon"], dragon_);
            read(eng::JsonView(*fixed)["tiger"], tiger_);
        }
    }

    [[nodiscard]] std::set<std::string> winning() const {
        std::set<std::string> out;
        // Equal ranks pay C_TIE alone of the three main doors, so stakes on C_DRAGON and C_TIGER
        // are lost then.
        if (dragon_.rank == tiger_.rank)
            out.insert("C_TIE");
        else
            out.insert(dragon_.rank > tiger_.rank ? "C_DRAGON" : "C_TIGER");
        // The side doors look at one card each and pay whoever wins. With a king of hearts for
        // Dragon and a seven of spades for Tiger, the winners are C_DRAGON, C_DRAGON_HEART,
        // C_DRAGON_BIG and C_TIGER_SPADE.
        for (const auto& [side, card] : {std::pair{"C_DRAGON", dragon_}, std::pair{"C_TIGER", tiger_}}) {
            out.insert(std::string(side) + "_" + kSuitNames[std::size_t(card.suit)]);
            // A seven is neither small nor big.
            if (card.rank < 6) out.insert(std::string(side) + "_SMALL");
            if (card.rank > 6) out.insert(std::string(side) + "_BIG");
        }
        return out;
    }

    void bet(const Request& r) {
        const std::string choice = r.data["Choice"].str();
        const std::int64_t amount = r.data["BetValue"].i64();
        bool known = false;
        for (const char* c : kChoices) known |= choice == c;
        // The phase is tested first, so a late bet gets this answer whatever its door or amount.
        // No money or total has changed before the last check passes.
        if (finished_) return s_.refuse(r, "You can only bet in PHASE_1_BET");
        if (!known || amount <= 0) return s_.refuse(r, "wrong_action");
        if (r.player->money < amount) return s_.refuse(r, "err:not_enough_money");
        r.player->money -= amount;
        // Repeated bets on one door add up, and a player may hold several doors at once, opposite
        // ones too.
        bets_[r.player->id][choice] += amount;
        totals_[choice] += amount;
        s_.reply(r, eng::Json::object());
        s_.notifyPlayer(r.player->id);
        pushAll("COMMAND_MATCH_UPDATE", false);
    }

    void botsBet() {
        // Bots raise totals_ only: no account is charged and bets_ stays untouched, so finish()
        // has nothing to pay them.
        const auto n = s_.random().between(1, 3);
        for (std::int64_t i = 0; i < n; ++i)
            totals_[kChoices[std::size_t(s_.random().between(0, 14))]] +=
                kBotChips[std::size_t(s_.random().between(0, 2))];
    }

    // The match as one viewer sees it: the totals are common, MyBet is the viewer's own. The cards
    // and winners appear only with `result`, which finish() alone asks for.
    [[nodiscard]] eng::Json state(PlayerId viewer, bool result = false) const {
        eng::Json mine = eng::Json::object(), all = eng::Json::object();
        if (auto it = bets_.find(viewer); it != bets_.end())
            for (const auto& [choice, amount] : it->second) mine[choice] = amount;
        for (const auto& [choice, amount] : totals_) all[choice] = amount;
        const eng::Millis left = finished_ ? 0 : std::max<eng::Millis>(0, endsAt_ - s_.clock().now());
        eng::Json s = {{"MatchId", matchId_}, {"MyBet", mine}, {"MapChoiceToValue", all}, {"IsFinished", finished_}};
        // A closed match tells no seconds, so that the count waits for the next match.
        if (!finished_) s["TurnRemainingSeconds"] = double(left) / 1000;
        if (result) {
            auto card = [](const Card& c) {
                return eng::Json{{"Rank", kRanks[std::size_t(c.rank)]}, {"Suit", kSuits[std::size_t(c.suit)]}};
            };
            s["ResultDragonCard"] = card(dragon_);
            s["ResultTigerCard"] = card(tiger_);
            eng::Json winners = eng::Json::array();
            for (const auto& w : winning()) winners.push_back(w);
            s["WinningChoices"] = winners;
            // What finish() paid back, stake included, or 0 for a viewer who had no bet in this
            // match.
            auto it = won_.find(viewer);
            s["ResultChangedMoney"] = it == won_.end() ? 0 : it->second;
        }
        return s;
    }

    void pushAll(const std::string& method, bool result) {
        const eng::Millis now = s_.clock().now();
        for (auto it = watchers_.begin(); it != watchers_.end();) {
            // Silent links are weeded out only here, during a push. erase() returns the next link,
            // so the loop must not advance again after it.
            if (now - it->second.first > kWatching) {
                it = watchers_.erase(it);
                continue;
            }
            s_.push(it->first, method, state(it->second.second, result));
            ++it;
        }
    }

    Standin& s_;
    std::int64_t matchId_ = 0;
    bool finished_ = false;
    eng::Millis endsAt_ = 0;
    Card dragon_, tiger_;
    std::map<PlayerId, std::map<std::string, std::int64_t>> bets_;
    std::map<std::string, std::int64_t> totals_;
    std::map<PlayerId, std::int64_t> won_;
    /// The links that asked lately: when, and whose.
    std::map<LinkId, std::pair<eng::Millis, PlayerId>> watchers_;
};

const RegisterGame kDragonTiger("dragontiger", [](Standin& s) { return std::make_unique<DragonTiger>(s); });

} // namespace

} // namespace standin::dragontiger
