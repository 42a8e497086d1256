#pragma once

#include "engine/ui/Button.h"
#include "game/controller/playgame/MauBinhReveal.h"
#include "game/controller/playgame/MauBinhSession.h"
#include "game/view/play/MauBinhPlayerView.h"
#include "game/view/play/TableCore.h"
#include "game/view/play/maubinh/MauBinhCardListView.h"
#include "game/view/play/maubinh/MauBinhCountDown.h"
#include "game/view/play/maubinh/MauBinhEffectChi.h"
#include "game/view/play/maubinh/MauBinhSortCard.h"
#include "game/view/play/maubinh/MauBinhTitleSoChi.h"

#include <array>
#include <string>
#include <vector>

namespace game {

/// The Mậu Binh table ("maubinh") on the room skeleton. It deals the 13 cards, opens the arrangement
/// overlay with the time left, hands the arrangement in and lets the player arrange again, shows
/// who has handed in, and plays the reveal of the results row by row with the chi, the sweeps, the
/// compare of aces and the money; then it clears itself. A white win skips the overlay. The server
/// decides everything; the table only tests for fouls, to choose how to reveal.
class MauBinhCore : public TableCore {
public:
    MauBinhCore();

    // What tests and the tour look at.
    [[nodiscard]] MauBinhSortCard& sortCard() const { return *sortCard_; }
    [[nodiscard]] MauBinhCountDown& tableCountDown() const { return *countDown_; }
    [[nodiscard]] MauBinhCardListView& fan(int position) const { return *arrCardView[std::size_t(position)]; }
    [[nodiscard]] MauBinhEffectChi& chiEffect(int position) const { return *arrSoChi[std::size_t(position)]; }
    [[nodiscard]] MauBinhTitleSoChi& banner() const { return *titleSoChi_; }
    [[nodiscard]] eng::Button& rearrangeButton() const { return *btnXepLai_; }
    [[nodiscard]] const std::vector<std::string>& ownCards() const { return arrIdCard; }
    [[nodiscard]] const std::string& whiteWinType() const { return white_win_type; }
    [[nodiscard]] bool dealing() const { return ktChiaBai; }
    [[nodiscard]] bool ended() const { return ktEndGame; }
    /// The plan of the latest reveal.
    [[nodiscard]] const MauBinhReveal& reveal() const { return reveal_; }

    static constexpr double kArrangeSeconds = 55;
    static constexpr eng::Millis kDealStep = 100, kFlight = 200, kOverlayAfterDeal = 200, kDealTail = 700;
    static constexpr eng::Millis kResetAfterFinish = 12'000;

protected:
    void resetTable() override;
    [[nodiscard]] std::string stakeName() const override { return "Mậu Binh"; }
    void onSession(SessionStep step, eng::JsonView data) override;
    void onJoinSession(eng::JsonView session) override;
    void onReply(const ReplyStatus& status, eng::JsonView message) override;

private:
    void updateScreen(const MauBinhSession& s, bool rebuild);
    void buildChiaBai(const std::vector<std::int64_t>& players);
    void flyCard(int position);
    void showSortCardPlayer(bool upload = true);
    void showOwnWhiteWin();
    void finishGame(const eng::Json& data);
    void showResults(const std::vector<MauBinhResult>& results);
    void runStep(const RevealStep& step);
    void _sortCardDone(const eng::Event& event);
    void _clickXepLai();
    /// The seat position of a seated player, or -1.
    [[nodiscard]] int positionOf(std::int64_t id);

    std::array<eng::Ref<MauBinhCardListView>, 4> arrCardView;
    std::array<eng::Ref<MauBinhEffectChi>, 4> arrSoChi;
    eng::Ref<MauBinhTitleSoChi> titleSoChi_;
    eng::Ref<MauBinhCountDown> countDown_;
    eng::Ref<MauBinhSortCard> sortCard_;
    eng::Ref<eng::Button> btnXepLai_;
    eng::Ref<eng::Node> layerDeal_;

    std::vector<std::string> arrIdCard;
    std::string white_win_type;
    bool ktDaChiaBai = false;
    bool ktChiaBai = false;
    bool ktEndGame = false;
    eng::Millis timeDelayChiaBai = 0;
    MauBinhReveal reveal_;
};

} // namespace game
