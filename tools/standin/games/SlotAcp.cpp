// Radavu Zidor's "slotacp": the 20-line machine reported in two phases, and the hourly piece collection
// of each stake ("EVENT_HOURLY_SLOTACP_" and the stake): a spin may win one of the eight pieces of the
// phoenix picture, announced with "SlotacpGiveAPiece" after its winnings; every set of all eight pays
// 300 times the stake. A fixed deal's "piece" names the piece it wins (-1 for none).
#include "SlotGame.h"

namespace standin::slots::slotacp {

namespace {

constexpr Game kGame{"slotacp",
                     "SlotacpChooseMoneyPerLine",
                     "SlotacpChoosePaylines",
                     "SlotacpSpin",
                     "SlotacpGetHistory",
                     "SlotacpGetHistory",
                     "SLOTACP_JACKPOT_CODE_",
                     "slotacp",
                     {"SMALL", "MEDIUM", "BIG"},
                     true};

constexpr int kPieces = 8;
constexpr std::int64_t kSetTimesStake = 300;
/// One spin in this many wins a piece.
constexpr int kPieceOdds = 3;
/// What a player holds of a collection when first asked: some pieces already, so that it is begun.
constexpr std::array<std::int64_t, kPieces> kFirstCounts = {1, 0, 1, 1, 0, 1, 0, 1};

class SlotAcp final : public SlotGame {
public:
    explicit SlotAcp(Standin& s) : SlotGame(s, kGame) {}

private:
    using Counts = std::array<std::int64_t, kPieces>;

    [[nodiscard]] std::vector<std::string> ownMethods() const override { return {"EventCollectingPiecesInfo"}; }
    // The events' picture pieces share the method; this game answers for its hourly collections.
    [[nodiscard]] bool takes(const Request& r) const override {
        return r.method != "EventCollectingPiecesInfo" || r.data["eventName"].str().starts_with(kEventPrefix);
    }

    void handleOwn(const Request& r) override {
        const std::string event = r.data["eventName"].str();
        if (!event.starts_with(kEventPrefix)) return s_.refuse(r, "Sự kiện không tồn tại");
        s_.reply(r, countsJson(countsOf(r.player->id, event)));
    }

    void afterSymbols(Spin spin) override {
        eng::JsonView fixed(spin.fixed);
        int piece = -1;
        if (fixed.has("piece"))
            piece = fixed["piece"].i32(-1);
        else if (s_.random().between(0, kPieceOdds - 1) == 0)
            piece = int(s_.random().between(0, kPieces - 1));
        if (piece < 0 || piece >= kPieces) return finishLater(std::move(spin), kWinningsAfter);
        const LinkId link = spin.link;
        Account* player = spin.player;
        const std::int64_t stake = spin.stake;
        finishLater(std::move(spin), kWinningsAfter);
        s_.clock().after(timers_, kWinningsAfter + 100,
                         [this, link, player, stake, piece] { give(link, *player, stake, piece); });
    }

    void give(LinkId link, Account& player, std::int64_t stake, int piece) {
        const std::string event = kEventPrefix + std::to_string(stake);
        Counts& counts = countsOf(player.id, event);
        const std::int64_t setsBefore = *std::min_element(counts.begin(), counts.end());
        ++counts[std::size_t(piece)];
        if (*std::min_element(counts.begin(), counts.end()) > setsBefore) {
            player.money += stake * kSetTimesStake;
            s_.notifyPlayer(player.id);
        }
        s_.push(link, "SlotacpGiveAPiece", {{"eventName", event}, {"pieceIndex", piece}});
    }

    Counts& countsOf(PlayerId player, const std::string& event) {
        auto [it, fresh] = counts_.try_emplace({player, event}, kFirstCounts);
        return it->second;
    }

    static eng::Json countsJson(const Counts& counts) {
        eng::Json out = eng::Json::object();
        for (int p = 0; p < kPieces; ++p) out[std::to_string(p)] = counts[std::size_t(p)];
        return out;
    }

    static constexpr const char* kEventPrefix = "EVENT_HOURLY_SLOTACP_";
    std::map<std::pair<PlayerId, std::string>, Counts> counts_;
};

const RegisterGame kSlotAcp(kGame.code, [](Standin& s) { return std::make_unique<SlotAcp>(s); });

} // namespace

} // namespace standin::slots::slotacp
