// The X2 slot ("slotxxx"): three cards of 52 at a stake of 100, 1.000 or 10.000; a winning spin can be
// taken or staked again on whether the next card drawn is big (8 to the ace) or small (2 to 6), a seven
// losing both, up to eight levels. The game waits for the player's choice across links, so that an
// unfinished double-up is there again on reopening; each phase is pushed as "SlotxxxUpdateMatchStatus".
#include "CardSlotDeals.h"

#include "engine/core/Owner.h"

namespace standin::cardslots {

namespace {

constexpr const char* kPush = "SlotxxxUpdateMatchStatus";
// Eight right guesses multiply the spin's win by 2^8 = 256; guess then pays it out without
// offering another choice.
constexpr int kTopLevel = 8;
/// From the spin's cards to what it won, while the reels turn.
constexpr eng::Millis kSpinShown = 2'600;

/// Three aces the jackpot, three of a kind 20, a straight flush 15, a run 5, one suit 3, a pair 1.
int x2Pays(const std::vector<Card>& c) {
    // g[0] is read as the size of the largest group. The order of the tests matters: a run in one
    // suit must return 15 before the single tests can give it 5 or 3. The -1 is not a multiple but
    // a mark for the jackpot, whose amount spinShown looks up when it pays.
    const auto g = groups(c);
    if (g[0] == 3) return c[0].rank == 14 ? -1 : 20;
    const bool f = flush(c), s = straight(c);
    if (f && s) return 15;
    if (s) return 5;
    if (f) return 3;
    return g[0] == 2 ? 1 : 0;
}

// A seat goes from idle to spinning in spin, and after the delay spinShown either settles it or
// moves it to choosing. There guess doubles the amount or ends the round, and stop cashes it in.
// Settling goes through payOut, the one place that credits money and returns the seat to idle.
class SlotX2 final : public GameHandler {
public:
    explicit SlotX2(Standin& s) : s_(s) {
        // Both sums can be reached in play: 256,000 is a pair at a stake of 1,000 doubled eight
        // times, and 1,280,000 is a pair at 10,000 doubled seven times and then taken.
        history_.seed(round(s_, "gapdoi", 1000, 256'000, false));
        history_.seed(round(s_, "latbai", 10000, 1'280'000, false));
    }

    [[nodiscard]] std::vector<std::string> methods() const override {
        return {"SlotxxxChooseMoneyPerLine", "SlotxxxSpin",      "SlotxxxGetMatchInfo", "SlotxxxStopPlaying",
                "SlotxxxSelectSmall",        "SlotxxxSelectBig", "SlotxxxGetHistory"};
    }

    void handle(const Request& r) override {
        Seat& seat = seats_[r.player->id];
        if (r.method == "SlotxxxChooseMoneyPerLine") return chooseStake(r, seat);
        if (r.method == "SlotxxxSpin") return spin(r, seat);
        if (r.method == "SlotxxxStopPlaying") return stop(r, seat);
        if (r.method == "SlotxxxSelectSmall" || r.method == "SlotxxxSelectBig")
            return guess(r, seat, r.method == "SlotxxxSelectBig");
        // What is left here is the history and the match info. The latter pushes the pending
        // choice again, which is how a reopened game gets back to its double-up; with nothing
        // pending, only the empty reply goes out.
        s_.reply(r, {});
        if (r.method == "SlotxxxGetHistory") return s_.push(r.link, "SlotxxxHistory", history_.push(r.player->id));
        if (seat.choosing) s_.push(r.link, kPush, choosePush(seat));
    }

private:
    // At most one of choosing and spinning is true. atStake, level and drawn carry meaning only
    // while choosing; drawn stays empty until the first right guess.
    struct Seat {
        std::int64_t stake = 0, atStake = 0;
        int level = 0;
        bool choosing = false, spinning = false;
        std::string drawn;
    };

    void chooseStake(const Request& r, Seat& seat) {
        const std::int64_t stake = r.data["moneyPerLine"].i64();
        if (!listedStake("", stake)) return s_.refuse(r, "Mức cược không hợp lệ");
        seat.stake = stake;
        s_.reply(r, {{"moneyPerLine", stake}});
    }

    static eng::Json choosePush(const Seat& seat) {
        return {{"phase", "PHASE_2_CHOOSE_GO_ON"},
                {"currentXxxMoney", seat.atStake},
                {"currentXxxLevel", seat.level},
                {"phase3result", seat.drawn}};
    }

    void spin(const Request& r, Seat& seat) {
        Account& player = *r.player;
        // Both flags are tested because the round stays open after the reply, first for the reel
        // delay and then until the player chooses.
        if (seat.choosing || seat.spinning) return s_.refuse(r, "Ván trước chưa kết thúc");
        if (seat.stake <= 0) return s_.refuse(r, "Bạn chưa chọn mức cược");
        if (player.money < seat.stake) return s_.refuse(r, "Not enough money");
        player.money -= seat.stake;
        const auto cards = draw(s_, "slotxxx", 3, false);
        const int pays = x2Pays(cards);
        s_.reply(r, {});
        s_.push(r.link, kPush, {{"phase", "PHASE_1_SPIN"}, {"slotxxxResult", reelsOf(cards)}});
        s_.notifyPlayer(player.id);
        seat.spinning = true;
        const PlayerId id = player.id;
        // The cards are already drawn and the stake is gone, so the callback only needs the
        // multiple. It carries the player's id and looks the account up again when it runs.
        s_.clock().after(timers_, kSpinShown, [this, id, pays] { spinShown(id, pays); });
    }

    void spinShown(PlayerId id, int pays) {
        Seat& seat = seats_[id];
        Account* player = s_.accounts().byId(id);
        // Cleared before the account test, so that the seat does not stay locked when the account
        // is not found.
        seat.spinning = false;
        if (!player) return;
        // The negative mark has to be caught before the multiplication below, which would turn it
        // into a negative amount.
        if (pays < 0)
            return payOut(*player, seat, jackpotValue(s_, "SLOTXXX_JACKPOT_CODE_" + std::to_string(seat.stake)), true);
        if (pays == 0) return payOut(*player, seat, 0, false);
        seat.choosing = true;
        seat.atStake = seat.stake * pays;
        seat.level = 0;
        seat.drawn.clear();
        s_.pushToPlayer(id, kPush, choosePush(seat));
    }

    // `won` is the gross amount, since the stake was taken at the spin; a lost round passes 0 and
    // is still recorded. It is taken by value because callers pass seat.atStake, which is zeroed
    // here.
    void payOut(Account& player, Seat& seat, std::int64_t won, bool jackpot) {
        player.money += won;
        history_.add(player.id, round(s_, player.username, seat.stake, won, jackpot),
                     jackpot || won >= seat.stake * 10);
        seat.choosing = false;
        seat.atStake = 0;
        seat.level = 0;
        seat.drawn.clear();
        s_.pushToPlayer(player.id, kPush, {{"phase", "PHASE_4_RESULT"}, {"sumWonMoney", won}});
        s_.notifyPlayer(player.id);
    }

    void stop(const Request& r, Seat& seat) {
        if (!seat.choosing) return s_.refuse(r, "Không có ván đang chờ");
        s_.reply(r, {});
        payOut(*r.player, seat, seat.atStake, false);
    }

    void guess(const Request& r, Seat& seat, bool big) {
        if (!seat.choosing) return s_.refuse(r, "Không có ván đang chờ");
        s_.reply(r, {});
        const Card card = draw(s_, "slotxxx.guess", 1, false)[0];
        // A seven is neither at least 8 nor at most 6, so it fails whichever side was chosen.
        const bool right = big ? card.rank >= 8 : card.rank <= 6;
        if (!right) return payOut(*r.player, seat, 0, false);
        seat.atStake *= 2;
        seat.drawn = card.code();
        // The level is raised before the test, so the eighth right guess pays at once: a win of
        // 1,000 has by then become 256,000.
        if (++seat.level >= kTopLevel) return payOut(*r.player, seat, seat.atStake, false);
        s_.push(r.link, kPush, choosePush(seat));
    }

    Standin& s_;
    std::map<PlayerId, Seat> seats_;
    History history_;
    // Declared last and so destroyed first, ahead of the seats and history that the delayed
    // callbacks use.
    eng::Owner timers_;
};

const RegisterGame kSlotX2("slotxxx", [](Standin& s) { return std::make_unique<SlotX2>(s); });

} // namespace

} // namespace standin::cardslots
