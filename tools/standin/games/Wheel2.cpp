// The wheel of fortune ("wheel2"): spins held on the account, one free spin to claim through a captcha
// each time the countdown has run out, spin packages bought with VIZ, and twelve sectors whose prizes
// the wheel's artwork shows. A spin's result names its sector by a letter; the prize is paid at once and
// the new balances are told once the wheel has had time to stop.
#include "CardSlotDeals.h"
#include "Shop.h"

#include "engine/core/Owner.h"

namespace standin::wheel2 {

namespace {

/// The letter of each sector 0 to 11 on the wire.
constexpr std::string_view kLetters = "agidekbfjchl";
/// Until the next free spin may be claimed once one has been, in seconds.
constexpr std::int64_t kFreeSpinEvery = 4 * 3600;
/// From a spin to the news of its prize, while the wheel turns and stops.
constexpr eng::Millis kPrizeTold = 9'000;

struct Prize {
    std::int64_t money, testMoney, spins;
    int weight;
};

/// What each sector pays, as the artwork shows it, and how often it comes up.
constexpr std::array<Prize, 12> kPrizes = {{
    {10'000, 0, 0, 14},
    {0, 0, 1, 12},
    {0, 50'000, 0, 12},
    {100'000, 0, 0, 5},
    {0, 0, 0, 22},
    {20'000, 0, 0, 10},
    {0, 0, 2, 5},
    {0, 200'000, 0, 4},
    {500'000, 0, 0, 1},
    {5'000, 0, 0, 14},
    {0, 100'000, 0, 4},
    {1'000'000, 0, 0, 1},
}};

/// The spin packages: spins for VIZ.
constexpr std::array<std::pair<int, std::int64_t>, 4> kPackages = {
    {{1, 2'000}, {5, 9'750}, {10, 19'000}, {50, 92'500}}};

class Wheel2 final : public GameHandler {
public:
    explicit Wheel2(Standin& s) : s_(s) {
        const eng::Json win = {{"startedTime", startedTime(-3'600'000)},
                               {"username", "vongquay88"},
                               {"winningMoney", 1'000'000},
                               {"winningTestMoney", 0},
                               {"winningWheel2Spin", 0}};
        bigWins_.push_back(win.dump());
    }

    [[nodiscard]] std::vector<std::string> methods() const override {
        return {"Wheel2Spin", "Wheel2GetHistory", "Wheel2ReceiveFreeSpin", "exchange_wheel2_spin"};
    }

    void handle(const Request& r) override {
        if (r.method == "Wheel2Spin") return spin(r);
        if (r.method == "Wheel2ReceiveFreeSpin") return claim(r);
        if (r.method == "exchange_wheel2_spin") return exchange(r);
        s_.reply(r, {});
        s_.push(r.link, "Wheel2History", historyOf(*r.player));
    }

private:
    struct Seat {
        std::optional<eng::Millis> claimedAt;
        std::vector<std::string> results;
    };

    [[nodiscard]] std::int64_t secondsLeft(const Seat& seat) const {
        if (!seat.claimedAt) return 0;
        return std::max<std::int64_t>(0, kFreeSpinEvery - (s_.clock().now() - *seat.claimedAt) / 1000);
    }

    eng::Json historyOf(const Account& player) {
        const Seat& seat = seats_[player.id];
        const std::int64_t left = secondsLeft(seat);
        return {{"isReceivedFreeSpin", left > 0},
                {"remainingDurationToGetFreeSpinInseconds", left},
                {"bigWinList", eng::Json(bigWins_)},
                {"listResultJson", eng::Json(seat.results)}};
    }

    void claim(const Request& r) {
        Seat& seat = seats_[r.player->id];
        auto* shop = dynamic_cast<Shop*>(s_.game("shop"));
        if (!shop || !shop->checkCaptcha(r.player->id, r.data["captchaId"].str(), r.data["captchaDigits"].str()))
            return s_.refuse(r, "Mã xác nhận không đúng.");
        if (secondsLeft(seat) > 0) return s_.refuse(r, "received spin. need wait for next free spin.");
        seat.claimedAt = s_.clock().now();
        r.player->wheel2Spins += 1;
        s_.reply(r, {});
        s_.notifyPlayer(r.player->id);
    }

    void exchange(const Request& r) {
        const std::int64_t spins = r.data["nSpin"].i64();
        auto it = std::find_if(kPackages.begin(), kPackages.end(), [&](const auto& p) { return p.first == spins; });
        if (it == kPackages.end()) return s_.refuse(r, "Gói lượt quay không hợp lệ");
        if (r.player->money < it->second) return s_.refuse(r, "Not enough money");
        r.player->money -= it->second;
        r.player->wheel2Spins += spins;
        s_.reply(r, {});
        s_.notifyPlayer(r.player->id);
    }

    int drawSector() {
        if (auto fixed = s_.takeFixedDeal("wheel2")) {
            const int sector = eng::JsonView(*fixed)["sector"].i32(-1);
            if (sector >= 0 && sector < int(kPrizes.size())) return sector;
        }
        int total = 0;
        for (const Prize& p : kPrizes) total += p.weight;
        int pick = int(s_.random().between(0, total - 1)), sector = 0;
        while (pick >= kPrizes[std::size_t(sector)].weight) pick -= kPrizes[std::size_t(sector++)].weight;
        return sector;
    }

    void spin(const Request& r) {
        Account& player = *r.player;
        if (player.wheel2Spins <= 0) return s_.refuse(r, "Bạn đã hết lượt quay");
        player.wheel2Spins -= 1;
        const int sector = drawSector();
        const Prize& prize = kPrizes[std::size_t(sector)];
        player.money += prize.money;
        player.testMoney += prize.testMoney;
        player.wheel2Spins += prize.spins;
        const eng::Json entry = {{"startedTime", startedTime(s_.clock().now())},
                                 {"username", player.username},
                                 {"winningMoney", prize.money},
                                 {"winningTestMoney", prize.testMoney},
                                 {"winningWheel2Spin", prize.spins}};
        Seat& seat = seats_[player.id];
        seat.results.push_back(entry.dump());
        if (seat.results.size() > cardslots::History::kKept) seat.results.erase(seat.results.begin());
        if (prize.money >= 100'000) {
            bigWins_.push_back(entry.dump());
            if (bigWins_.size() > cardslots::History::kKept) bigWins_.erase(bigWins_.begin());
        }
        // The first letter belongs to no wheel of this client; the second names the sector.
        const char other = kLetters[std::size_t(s_.random().between(0, 11))];
        s_.reply(r, {});
        s_.push(r.link, "Wheel2Result",
                {{"wheelResult",
                  eng::Json::array({std::string(1, other), std::string(1, kLetters[std::size_t(sector)])})}});
        const PlayerId id = player.id;
        s_.clock().after(timers_, kPrizeTold, [this, id] { s_.notifyPlayer(id); });
    }

    Standin& s_;
    std::map<PlayerId, Seat> seats_;
    std::vector<std::string> bigWins_;
    eng::Owner timers_;
};

const RegisterGame kWheel2("wheel2", [](Standin& s) { return std::make_unique<Wheel2>(s); });

} // namespace

} // namespace standin::wheel2
