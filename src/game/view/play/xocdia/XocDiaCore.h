#pragma once

#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "game/controller/playgame/XocDiaLedger.h"
#include "game/controller/playgame/XocDiaSession.h"
#include "game/view/play/BetDoorTile.h"
#include "game/view/play/OutcomeStrip.h"
#include "game/view/play/PlayerView.h"
#include "game/view/play/TableCore.h"
#include "game/view/play/xocdia/XocDiaAddMoneySend.h"
#include "game/view/play/xocdia/XocDiaBat.h"
#include "game/view/play/xocdia/XocDiaButtonChooseCuoc.h"
#include "game/view/play/xocdia/XocDiaCountDown.h"
#include "game/view/play/xocdia/XocDiaListPlayerJointRoom.h"
#include "game/view/play/xocdia/XocDiaScrollCanHost.h"

#include <array>
#include <map>
#include <string>

namespace game {

/// The Xóc Đĩa table ("xocdia2") on the room skeleton: eight seats, the host's seat at the top and a
/// strip for the players beyond the eight; the bowl, six doors with their totals and own stakes,
/// the chips in flight, the countdown of each phase, the results and the strip of recent outcomes.
/// A player may take the bank; the host accepts the stakes door by door, then the others may accept
/// the count doors they have no stake on. Every tap only sends a request: what the table shows of
/// the host, the bets and the accepted doors comes from the session pushes, each applied in a fixed
/// order after the entry actions of a phase reported for the first time since the last reset.
class XocDiaCore final : public TableCore {
public:
    XocDiaCore();

    /// A door of the table, in the order of `BetDataPlayer::kSelections`.
    enum Door : std::size_t { Red0, Red1, Red3, Red4, Even, Odd };

    // What tests and the tour look at.
    [[nodiscard]] BetDoorTile& door(std::size_t d) const { return *doors_[d]; }
    [[nodiscard]] eng::Button& doorButton(std::size_t d) const { return *doorTaps_[d]; }
    [[nodiscard]] eng::Button& acceptButton(std::size_t d) const { return *accepts_[d]; }
    [[nodiscard]] XocDiaButtonChooseCuoc& chipButton(std::size_t i) const { return *arrButtonCuoc[i]; }
    [[nodiscard]] eng::Button& chipTap(std::size_t i) const { return *chipTaps_[i]; }
    [[nodiscard]] eng::Button& takeBankButton() const { return *btnNhanChuong; }
    [[nodiscard]] XocDiaBat& bowl() const { return *xdbat; }
    [[nodiscard]] XocDiaCountDown& phaseCountDown() const { return *countDown; }
    [[nodiscard]] XocDiaScrollCanHost& hostSlider() const { return *xocdiaScroolHost; }
    [[nodiscard]] XocDiaListPlayerJointRoom& overflowStrip() const { return *listPlayer; }
    [[nodiscard]] OutcomeStrip& history() const { return *arrResult; }
    [[nodiscard]] XocDiaAddMoneySend& chipLayer() const { return *xocdiaAddMoneySend; }
    [[nodiscard]] PlayerView& hostSeat() const { return *mvHost; }
    [[nodiscard]] eng::Node& housePlate() const { return *bgNhaCai; }
    [[nodiscard]] eng::Node& bankMark() const { return *iconBanLaChuong; }
    [[nodiscard]] eng::Node& chipPicker() const { return *layerMucCuoc_; }
    [[nodiscard]] std::int64_t host() const { return hostPlayerId; }
    /// The phase of the last session object that named one.
    [[nodiscard]] const std::string& phase() const { return phase_; }
    [[nodiscard]] bool bettingOpen() const { return ktBet; }
    [[nodiscard]] bool hostAccepting() const { return ktCanHost; }
    [[nodiscard]] bool playerAccepting() const { return ktCanPlayer; }
    [[nodiscard]] std::size_t chosenChip() const { return idxCuoc; }
    [[nodiscard]] const XocDiaLedger& ledger() const { return betInfo; }
    [[nodiscard]] const std::map<std::string, std::int64_t>& accepted() const { return acceptedMap; }

    static constexpr float kBowlY = 331;
    static constexpr eng::Point kNoSeat{1136, 640};
    static constexpr eng::Millis kLightDelay = 250, kHistoryDelay = 3'000;

protected:
    void resetTable() override;
    [[nodiscard]] std::string stakeName() const override { return "Xóc Đĩa"; }
    void onSession(SessionStep step, eng::JsonView data) override;
    void onJoinSession(eng::JsonView session) override;
    void onPlaced(PlayerRoom& record, SeatView* view) override;
    void onRemoved(const PlayerRoom& record) override;
    void _addToStage() override;

private:
    void buildXocDiaChangeGameSession(const XocDiaSession& s, bool ktRebuild);
    void enterPhase(const std::string& phase);
    void updateScreen(const XocDiaSession& s, bool ktRebuild);
    void changeHost(std::int64_t id);
    /// Shows another player in the host's seat, out of its own seat or the strip.
    void seatHost(PlayerRoom& r);
    void applyAccepted(const std::map<std::string, std::int64_t>& pushed);
    void applyBets(const XocDiaSession& s, bool ktRebuild);
    void applyBalanced(const std::vector<XocDiaStakes>& pushed);
    void showLedger(const XocDiaLedger::Shown& shown);
    void applyBalances(const std::vector<XocDiaBalance>& balances);
    void applyResults(const std::vector<XocDiaResult>& results);
    void showResultGame(const std::string& outcome);
    void buildHistory(const XocDiaHistory& history);
    void startCountDown(std::size_t entry, std::string_view text);
    void showAcceptButtons(bool host);
    void hideAcceptButtons();
    void resetArrButtonCuoc();
    void showPicker(bool on);

    void _chooseCuoc(std::size_t i);
    void _cuoc(std::size_t d);
    void _can(std::size_t d);
    void _clickNhanChuong();

    [[nodiscard]] bool ownHost() const { return hostPlayerId != 0 && hostPlayerId == ownId(); }
    [[nodiscard]] std::int64_t stake() const;
    [[nodiscard]] eng::Point pointOf(const eng::Node& node, eng::Point local = {}) const;
    [[nodiscard]] eng::Point beginObject(std::int64_t amount, std::int64_t player);
    [[nodiscard]] eng::Point landing(std::size_t d) const;
    [[nodiscard]] PlayerView* viewOf(std::int64_t player);

    std::int64_t hostPlayerId = 0;
    bool ktBet = false;
    bool ktCanHost = false;
    bool ktCanPlayer = false;
    int countCuoc = 1;
    std::size_t idxCuoc = 0;
    XocDiaLedger betInfo;
    std::map<std::string, std::int64_t> acceptedMap;
    std::map<std::string, int> objPhaseCount;
    bool ktBuildHistory = false;
    std::string phase_;

    eng::Ref<PlayerView> mvHost;
    eng::Ref<eng::Image> bgNhaCai, iconBanLaChuong;
    eng::Ref<XocDiaBat> xdbat;
    eng::Ref<XocDiaCountDown> countDown;
    eng::Ref<eng::Button> btnNhanChuong;
    eng::Ref<XocDiaScrollCanHost> xocdiaScroolHost;
    eng::Ref<eng::Node> layerMucCuoc_;
    std::array<eng::Ref<XocDiaButtonChooseCuoc>, 4> arrButtonCuoc;
    std::array<eng::Ref<eng::Button>, 4> chipTaps_;
    eng::Ref<OutcomeStrip> arrResult;
    eng::Ref<XocDiaListPlayerJointRoom> listPlayer;
    eng::Ref<XocDiaAddMoneySend> xocdiaAddMoneySend;
    std::array<eng::Ref<BetDoorTile>, BetDataPlayer::kDoors> doors_;
    std::array<eng::Ref<eng::Button>, BetDataPlayer::kDoors> doorTaps_;
    std::array<eng::Ref<eng::Button>, BetDataPlayer::kDoors> accepts_;
};

} // namespace game
