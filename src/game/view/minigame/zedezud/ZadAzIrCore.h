#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "game/view/BaseSceenSlot.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {
class Button;
class Image;
class Label;
} // namespace eng

namespace game {

class Avatar;
class SlotHKMoneyWin;
class ZadAzIrAvatarDoiThu;
class ZadAzIrMenuAuto;
class ZadAzIrResult;
class ZadAzIrThongBao;
class ZadAzIrTop;
class ZadAzIrWinLose;
struct ZadAzIrMatch;
struct ZadAzIrUserInfo;

/// The Der Er Ez table, 375 × 555: rock-paper-scissors for VIZ against an opponent whom the server
/// pairs with the player. The player picks a stake and a hand; the hand starts a search, and once a
/// match is made the hand is sent; the result shows both hands, the title, the streaks and what was
/// won, and 2 s later the table is ready again, or searches again at once in auto mode. It talks to
/// the server itself, runs its own jackpot counter from the socket's jackpot replies and opens the
/// streak ranking from its title strip. Off the stage nothing of it runs or is sent.
class ZadAzIrCore final : public BaseSceenSlot {
public:
    static constexpr float WIDTH = 375, HEIGHT = 555;
    static constexpr eng::Millis kJackpotTickMs = 500, kResetMs = 2000;
    static constexpr int totalCal = 8;
    static constexpr float kHelpOut = -233, kHelpIn = -30;
    static constexpr double kHelpSeconds = 0.25;
    static constexpr std::array<std::int64_t, 3> STAKES = {1000, 2000, 5000};
    /// The hands in the order of `arrChoosePlayer`: rock, paper, scissors.
    static constexpr std::array<std::string_view, 3> arrRandomChoose = {"choose_bua", "choose_bao", "choose_keo"};

    ZadAzIrCore();
    ~ZadAzIrCore() override;

    /// Shows one side of a result: the player's own (by id) or the opponent's.
    void setResult(std::int64_t id, std::string_view pHand, int streak, std::int64_t moneyPlayerWin, bool draw);
    void setTextButtonAuto(const std::string& str);

    /// Under everything: gives the panel its size and takes the touches of its empty parts, so that
    /// the window drags by them.
    eng::Ref<eng::Button> bgMask;

    std::int64_t currentMoney = STAKES[0];
    bool ktFindMatch = false;
    int streakMe = 0;
    std::string player_choose, player_auto_choose;
    bool ktAuto = false, ktShowAuto = false, ktShowHelp = false;
    double totalJackpotMoney = 0, currentJackpotMoney = 0, spaceCall = 0;

    // What the player sees, for the tests and the tour.
    enum Text { Name, Balance, Jackpot, Players, OwnStreak, OpponentStreak, AutoCaption };
    [[nodiscard]] std::string text(Text which) const;
    [[nodiscard]] eng::Button& stakeButton(int index) const { return *arrChooseMoney[std::size_t(index)]; }
    /// In the order of `arrRandomChoose`: rock, paper, scissors.
    [[nodiscard]] eng::Button& handButton(int index) const { return *arrChoosePlayer[std::size_t(index)]; }
    [[nodiscard]] eng::Button& autoButton() const { return *btnAuto_; }
    [[nodiscard]] eng::Button& titleButton() const { return *btnTop_; }
    [[nodiscard]] eng::Button& closeButton() const { return *btnClose_; }
    [[nodiscard]] eng::Button& helpButton() const { return *mvHuongDan; }
    [[nodiscard]] ZadAzIrMenuAuto& menu() const { return *menuAuto_; }
    [[nodiscard]] ZadAzIrThongBao& notice() const { return *thongBao_; }
    [[nodiscard]] ZadAzIrAvatarDoiThu& opponent() const { return *avatarDoiThu_; }
    [[nodiscard]] ZadAzIrResult& ownHand() const { return *resultMe_; }
    [[nodiscard]] ZadAzIrResult& opponentHand() const { return *resultDoiThu_; }
    [[nodiscard]] ZadAzIrWinLose& title() const { return *winLose_; }
    [[nodiscard]] SlotHKMoneyWin& moneyWin() const { return *moneyWin_; }
    [[nodiscard]] bool handsShown() const;
    [[nodiscard]] bool maskShown() const;
    [[nodiscard]] bool opponentStreakShown() const;
    [[nodiscard]] bool resetPending() const { return resetTimer_ != 0; }
    /// The ranking that this table opened last, while it is open.
    [[nodiscard]] ZadAzIrTop* top() const { return top_.get(); }

private:
    struct Badge {
        eng::Ref<eng::Node> node;
        eng::Ref<eng::Label> label;
    };

    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;
    void userInfo(const ZadAzIrUserInfo& info);
    void matchStatus(const ZadAzIrMatch& match);
    void chooseHandPhase(const ZadAzIrMatch& match);
    void resultPhase(const ZadAzIrMatch& match);
    void resetGame();
    void chooseStake(int index);
    void showStake();
    void chooseHand(int index);
    void showHand(std::string_view id);
    void startSearch();
    void autoStart();
    void chooseAuto(std::string_view id);
    void toggleAuto();
    void showAutoMenu(bool shown);
    void toggleHelp();
    void openTop();
    void close();
    void jackpot(eng::JsonView results);
    void jackpotTick();
    void showBalance();
    void showNotice(std::string_view textId);
    void setHandsShown(bool shown);
    void drawStreak(const Badge& badge, int streak);
    Badge addBadge(float x, float y);
    eng::Ref<eng::Label> addLabel(eng::Ref<eng::Label> label, float x, float y);

    eng::Ref<eng::Button> mvHuongDan;
    eng::Ref<eng::Image> bg_;
    eng::Ref<eng::Label> lbPlayers_, lbName_, lbJackpot_, lbMoney_;
    eng::Ref<ZadAzIrAvatarDoiThu> avatarDoiThu_;
    std::array<eng::Ref<eng::Button>, 3> arrChoosePlayer;
    std::array<eng::Ref<eng::Button>, 3> arrChooseMoney;
    eng::Ref<Avatar> avatar_;
    Badge streakMeBadge_, streakDoiThuBadge_;
    eng::Ref<ZadAzIrResult> resultDoiThu_, resultMe_;
    eng::Ref<ZadAzIrWinLose> winLose_;
    eng::Ref<eng::Button> btnMaskChoosePlayer;
    eng::Ref<ZadAzIrThongBao> thongBao_;
    eng::Ref<SlotHKMoneyWin> moneyWin_;
    eng::Ref<ZadAzIrMenuAuto> menuAuto_;
    eng::Ref<eng::Button> btnAuto_, btnTop_, btnClose_;
    eng::Ref<eng::Image> autoArrow_;
    eng::Ref<eng::Label> lbAuto_;
    eng::WeakRef<ZadAzIrTop> top_;
    eng::TimerId jackpotTimer_ = 0, resetTimer_ = 0;
};

} // namespace game
