// Vo Va Zadad Uzuz Ar's "slotax1to5": the 20-line machine reported in two phases, with its bonus pick.
// Three wolves (symbol 5) or more anywhere start the bonus ("Ag1RandomX1to5UpdateAgStatus" with
// isFinished false); the winnings wait for the pick ("Slotax1to5Choose"), which multiplies them by 1 to
// 5, reported with isFinished true and the multiplier. A fixed deal's "bonus" forces or forbids the
// bonus and its "multiplier" names the multiplier.
#include "SlotGame.h"

namespace standin::slots::slotax1to5 {

namespace {

constexpr Game kGame{"slotax1to5",
                     "Slotax1to5ChooseMoneyPerLine",
                     "Slotax1to5ChoosePaylines",
                     "Slotax1to5Spin",
                     "Slotax1to5GetHistory",
                     "Slotax1to5GetHistory",
                     "SLOTAX1TO5_JACKPOT_CODE_",
                     "slotax1to5",
                     {"SMALL", "MEDIUM", "BIG"},
                     true};

constexpr int kBonusSymbol = 5;
constexpr int kBonusCount = 3;
constexpr eng::Millis kBonusAfter = 300;
constexpr std::string_view kStatus = "Ag1RandomX1to5UpdateAgStatus";

class SlotAx1to5 final : public SlotGame {
public:
    explicit SlotAx1to5(Standin& s) : SlotGame(s, kGame) {}

private:
    [[nodiscard]] std::vector<std::string> ownMethods() const override { return {"Slotax1to5Choose"}; }

    void afterSymbols(Spin spin) override {
        eng::JsonView fixed(spin.fixed);
        const bool bonus =
            fixed.has("bonus") ? fixed["bonus"].boolean() : countOf(spin.grid, kBonusSymbol) >= kBonusCount;
        if (!bonus) return finishLater(std::move(spin), kWinningsAfter);
        const LinkId link = spin.link;
        bonuses_[spin.player->id] = std::move(spin);
        s_.clock().after(timers_, kBonusAfter, [this, link] {
            s_.push(link, std::string(kStatus), {{"isFinished", false}});
        });
    }

    void handleOwn(const Request& r) override {
        auto it = bonuses_.find(r.player->id);
        if (it == bonuses_.end()) return s_.refuse(r, "Không có lượt chọn");
        Spin spin = std::move(it->second);
        bonuses_.erase(it);
        eng::JsonView fixed(spin.fixed);
        const int multiplier = fixed.has("multiplier") ? fixed["multiplier"].i32(1) : int(s_.random().between(1, 5));
        spin.sum *= multiplier;
        for (auto& [line, money] : spin.won.items()) money = money.get<std::int64_t>() * multiplier;
        s_.reply(r, {});
        s_.push(r.link, std::string(kStatus), {{"isFinished", true}, {"result", multiplier}});
        finishLater(std::move(spin), kBonusAfter);
    }

    void playerGone(PlayerId player) override { bonuses_.erase(player); }

    std::map<PlayerId, Spin> bonuses_;
};

const RegisterGame kSlotAx1to5(kGame.code, [](Standin& s) { return std::make_unique<SlotAx1to5>(s); });

} // namespace

} // namespace standin::slots::slotax1to5
