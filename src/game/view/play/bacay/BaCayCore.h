#pragma once

#include "game/controller/playgame/BaCaySession.h"
#include "game/view/play/TableCore.h"
#include "game/view/play/bacay/BaCayBotMenu.h"
#include "game/view/play/bacay/BaCayDialogChangeOwner.h"
#include "game/view/play/bacay/BaCayGaAllPlayer.h"
#include "game/view/play/bacay/BaCayNanBai.h"
#include "game/view/play/bacay/BaCayPlayerView.h"
#include "game/view/play/bacay/BaCaySliderChuong.h"
#include "game/view/play/bacay/BaCayTitleWin.h"

#include <map>
#include <string>

namespace game {

/// The Ba Cây table ("bacay2") on the room skeleton: eight seats, one of which holds the bank. Each
/// push of a hand names its phase; the table runs the phase's action (the deal, the stake slider,
/// the group-pot and side-bet menu, the squeeze of the own cards, the bank offer) on the first push
/// of that phase since the last reset where the Parts say so, and then shows the state: playing
/// marks, bets, the bank, balances and cards, scores and changes, and the bank's outcome. Every tap
/// only sends a request; what counts shows with the next push.
class BaCayCore final : public TableCore {
public:
    BaCayCore();

    void joinRoom(const eng::Json& reply) override;

    // What tests and the tour look at.
    [[nodiscard]] BaCayPlayerView* seat(int position) const { return static_cast<BaCayPlayerView*>(seatAt(position)); }
    [[nodiscard]] BaCayPlayerView* seatOfPlayer(std::int64_t id) const;
    [[nodiscard]] BaCaySliderChuong& stakeSlider() const { return *sliderChuong; }
    [[nodiscard]] BaCayBotMenu& botMenu() const { return *botMenu_; }
    [[nodiscard]] BaCayGaAllPlayer& groupPot() const { return *gaAllPlayer; }
    [[nodiscard]] BaCayNanBai& squeeze() const { return *nanBai; }
    [[nodiscard]] BaCayTitleWin& titleWin() const { return *titleWin_; }
    [[nodiscard]] BaCayDialogChangeOwner& changeOwner() const { return *dialogChangeOwner; }
    /// The phase of the last session object.
    [[nodiscard]] const std::string& phase() const { return phase_; }
    /// The cards in flight of the deal.
    [[nodiscard]] int flying() const { return flying_; }

    static constexpr eng::Point kDealFrom{568, 320};
    static constexpr eng::Millis kDealStep = 100, kDealFlight = 200;

protected:
    void resetTable() override;
    [[nodiscard]] std::string stakeName() const override { return "Ba cây"; }
    void onSession(SessionStep step, eng::JsonView data) override;
    void onJoinSession(eng::JsonView session) override;
    void onMessage(eng::JsonView message) override;
    void onReply(const ReplyStatus& status, eng::JsonView message) override;
    void onPlaced(PlayerRoom& record, SeatView* view) override;
    void _removeFromStage() override;

private:
    void buildBaCayChangeGameSession(const BaCaySession& s, bool ktRebuild);
    /// The phase's action; false when the state's update is to be skipped.
    bool phaseAction(const BaCaySession& s, bool first);
    void updateScreen(const BaCaySession& s, bool ktRebuild);
    void applyBets(const BaCaySession& s);
    void applyPairBet(const BaCayPairBet& bet);
    void dealCardPlayer(const std::vector<std::int64_t>& ids);
    void BuildOwner(std::int64_t id);
    void showBienAllPlayer();
    void hideBienAllPlayer();
    void applyJoinOwner();
    void _latAll(const eng::Event& e);

    [[nodiscard]] std::int64_t roomOwner() const;
    [[nodiscard]] std::int64_t requirement() const;

    std::map<std::string, int> objPhaseCount;
    eng::Ref<BaCaySliderChuong> sliderChuong;
    eng::Ref<BaCayBotMenu> botMenu_;
    eng::Ref<BaCayGaAllPlayer> gaAllPlayer;
    eng::Ref<BaCayNanBai> nanBai;
    eng::Ref<BaCayTitleWin> titleWin_;
    eng::Ref<BaCayDialogChangeOwner> dialogChangeOwner;
    /// The deal's flights: not a reset's to cancel, only the table's leaving.
    eng::Owner dealGroup_;
    int flying_ = 0;
    std::string phase_;
    std::optional<std::int64_t> joinOwner_;
};

} // namespace game
