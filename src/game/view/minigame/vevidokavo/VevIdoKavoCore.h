#pragma once

#include "engine/core/Clock.h"
#include "engine/text/TextStyle.h"
#include "game/controller/game/minigame/VevIdoRecords.h"
#include "game/view/BaseScreen.h"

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

class SlotHKMoneyWin;
class VevIdoKavo8Bat;
class VevIdoKavoCountDown;
class VevIdoKavo8Loading;

/// The live Ror Ere table: the match as the server reports it (phase, countdown, bowl, players and
/// stakes on each side, the player's own bets and balance, the last twelve results, the match
/// number) and the bet flow. It hears the game's three forwarded pushes on the bus and no other
/// type; each re-arms the state request 3 s later, and a result resets the table 8 s after it
/// shows. It asks the window to show and hide the amount chooser, and opens the chat, the daily top
/// and the statistics. Leaving the stage it closes the chat window.
class VevIdoKavoCore final : public BaseScreen {
public:
    static constexpr std::string_view SHOW_CHOOSE_MONEY = "show_choose_money_core";
    static constexpr std::string_view HIDE_CHOOSE = "hide_choose";
    static constexpr float WIDTH = 1000, HEIGHT = 560;
    static constexpr eng::Millis kPollMs = 3000, kResetMs = 8000;
    static constexpr int kHistorySlots = 13;

    VevIdoKavoCore();
    ~VevIdoKavoCore() override;

    /// The chosen side's amount box shows `money`.
    void sendChangeMoney(std::int64_t money);
    /// Confirms `money` as a bet on the chosen side; both boxes then read "0".
    void sendChooseMoney(std::int64_t money);

    // What the player sees, for the tests and the tour.
    bool ktPlay = false, ktTai = false, ktShowTime = false, ktShowEnd = false, ktFirst = true;
    int score = 0;
    std::int64_t myEndMatchWinningMoney = 0;
    eng::Json history = eng::Json::array();
    std::string strPhien;
    eng::Json ChatHistory;

    enum Text { Balance, Phien, PlayersTai, PlayersXiu, MoneyTai, MoneyXiu, BoxTai, BoxXiu, BetTai, BetXiu, Score };
    [[nodiscard]] std::string text(Text which) const;
    [[nodiscard]] VevIdoKavo8Bat& bowl() const { return *bowl_; }
    [[nodiscard]] VevIdoKavoCountDown& countDown() const { return *countDown_; }
    [[nodiscard]] const eng::Image& icon(VevIdoSide side) const;
    [[nodiscard]] bool scoreShown() const;
    [[nodiscard]] const SlotHKMoneyWin& moneyWin() const { return *moneyWin_; }
    /// The history row: per slot, "tai", "xiu", "spin" or "" (empty).
    [[nodiscard]] std::array<std::string, kHistorySlots> historyRow() const;
    [[nodiscard]] bool pollPending() const;
    [[nodiscard]] bool resetPending() const;
    [[nodiscard]] eng::Button& box(VevIdoSide side) const;
    [[nodiscard]] eng::Button& chatButton() const { return *btnChat_; }
    [[nodiscard]] eng::Button& topButton() const { return *btnTop_; }
    [[nodiscard]] eng::Button& statsButton() const { return *btnSoiCau_; }
    [[nodiscard]] eng::Button& closeButton() const { return *btnClose_; }

private:
    void _addToStage() override;
    void _removeFromStage() override;
    void onData(const eng::Event& event);
    void showBalance();
    void apply(const eng::Json& data);
    void applyPhase(const VevIdoMatch& match);
    void resetTable();
    /// Each side's players, money and bets, and the boxes, back to 0.
    void zeroCounts();
    void completeXoc();
    void pulse(VevIdoSide side);
    void drawHistory();
    void tapBox(bool tai);
    void openChat();
    void armPoll();
    eng::Ref<eng::Label> addLabel(float x, float y, float w, float h, eng::Align align = eng::Align::Center);

    eng::Ref<eng::Image> bg_, iconTai_, iconXiu_, scoreBg_;
    eng::Ref<eng::Label> lbMoney_, lbPhien_, lbPlayersTai_, lbPlayersXiu_, lbMoneyTai_, lbMoneyXiu_, lbBetTai_,
        lbBetXiu_, lbScore_, lbBoxTai_, lbBoxXiu_;
    eng::Ref<eng::Button> boxTai_, boxXiu_, btnChat_, btnTop_, btnSoiCau_, btnClose_;
    eng::Ref<VevIdoKavo8Bat> bowl_;
    eng::Ref<VevIdoKavoCountDown> countDown_;
    eng::Ref<SlotHKMoneyWin> moneyWin_;
    eng::Ref<eng::Node> historyStrip_;
    std::array<eng::Ref<eng::Image>, kHistorySlots> slots_;
    std::array<std::string, kHistorySlots> slotKinds_;
    eng::Ref<VevIdoKavo8Loading> spinner_;
    eng::TimerId pollTimer_ = 0, resetTimer_ = 0;
    /// The match number of the last result played. The server may go on reporting a result after
    /// the table's reset (the poll's answer, for one), and a match is shaken and paid out once.
    std::string resultPlayed_;
};

} // namespace game
