// The prediction of the Z23 final between Việt Nam and Uzbekistan: three doors whose totals other
// players have filled before the player comes, and the player's stakes in VIZ added to them. The
// result is never played here; the stakes stay on their doors.
#include "Standin.h"

#include <array>
#include <set>

namespace standin::z23prediction {

namespace {

constexpr std::int64_t kMinStake = 1000;
constexpr std::array<const char*, 3> kDoors = {"THANG", "HOA", "THUA"};
/// The totals of the reply to "get_z23_game", door by door.
constexpr std::array<const char*, 3> kTotalNames = {"thang", "hoa", "thua"};

class Z23Prediction final : public GameHandler {
public:
    explicit Z23Prediction(Standin& s) : s_(s) {}

    [[nodiscard]] std::vector<std::string> methods() const override { return {"get_z23_game", "bet_z23_game"}; }

    void handle(const Request& r) override {
        if (r.method == "get_z23_game") return s_.reply(r, state());
        bet(r);
    }

private:
    eng::Json state() const {
        eng::Json data = {{"tongsonguoi", players()}};
        for (std::size_t i = 0; i < kDoors.size(); ++i) data[kTotalNames[i]] = totals_[i];
        return data;
    }

    std::int64_t players() const { return kOtherPlayers + std::int64_t(bettors_.size()); }

    void bet(const Request& r) {
        const std::string door = r.data["door"].str();
        std::size_t index = kDoors.size();
        for (std::size_t i = 0; i < kDoors.size(); ++i)
            if (door == kDoors[i]) index = i;
        const std::int64_t amount = r.data["money"].i64();
        if (index == kDoors.size()) return s_.refuse(r, "Cửa cược không hợp lệ");
        if (amount < kMinStake) return s_.refuse(r, "Mức cược không hợp lệ");
        Account& player = *r.player;
        if (amount > player.money) return s_.refuse(r, "Not enough money");
        player.money -= amount;
        totals_[index] += amount;
        bettors_.insert(player.id);
        s_.notifyPlayer(player.id);
        // The answer carries the door that changed and the count, as the service's does.
        s_.reply(r, {{kDoors[index], totals_[index]}, {"tongsonguoi", players()}});
    }

    static constexpr std::int64_t kOtherPlayers = 1286;
    Standin& s_;
    std::array<std::int64_t, 3> totals_ = {187'450'000, 62'300'000, 95'120'000};
    std::set<PlayerId> bettors_;
};

const RegisterGame kZ23Prediction("z23prediction", [](Standin& s) { return std::make_unique<Z23Prediction>(s); });

} // namespace

} // namespace standin::z23prediction
