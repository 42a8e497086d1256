#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "game/controller/game/minigame/VevIdoRecords.h"
#include "game/controller/logic/KeypadAmount.h"
#include "game/view/BaseSceenSlot.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class Button;
class Image;
class Label;
class MovieClip;
} // namespace eng

namespace game {

class SlotHKMoneyWin;
class VevIdoBanPhimAo;
class VevIdoBat;
class VevIdoChat;
class VevIdoCountDownTime;
class VevIdoInputMoney;
class VevIdoMask;

/// The older Ror Ere panel: the same matches as the live window, without a protocol controller. It
/// asks for the state itself and again 5 s after the last match record, picks the game's pushes by
/// their method and shows each record (phase as a status line, a minute-and-second countdown, the
/// bowl, players and money on each side, the player's own stakes, the last 14 results and the
/// balance). A stake is typed on the bet keypad below it after a side's button is pressed and sent
/// on accept; the server judges it. A result resets the panel 4 s later. The chat opens over its
/// right edge, and its history button opens the history chart of the latest history. Its close
/// button dispatches "close_screen".
class VevIdoCore final : public BaseSceenSlot {
public:
    static constexpr float WIDTH = 515, HEIGHT = 365;
    static constexpr eng::Millis kPollMs = 5000, kResetMs = 4000;
    static constexpr int kHistorySlots = 15, kHistoryShown = 14;
    /// The keypad's top, below the hit area.
    static constexpr float KEYPAD_Y = 360;

    VevIdoCore();
    ~VevIdoCore() override;

    void resetRoom();
    /// Applies a match record (the data of both update pushes).
    void buildVevIdoChangeGameSession(const eng::Json& data);

    KeypadAmount moneyBet;
    bool ktDatTai = false;
    bool ktShowDat = false;
    eng::Json history = eng::Json::array();
    eng::Json ChatHistory = eng::Json::array();
    /// The number of the match last reported, for the history chart's heading.
    std::string strPhien;

    enum Text { Balance, Status, PlayersTai, PlayersXiu, MoneyTai, MoneyXiu, StakeTai, StakeXiu, BetTai, BetXiu };
    [[nodiscard]] std::string text(Text which) const;
    /// Per history slot: "tai", "xiu", "wait" or "" (empty).
    [[nodiscard]] std::array<std::string, kHistorySlots> historyRow() const { return slotKinds_; }
    [[nodiscard]] VevIdoBat& bowl() const { return *batVevIdo; }
    [[nodiscard]] VevIdoCountDownTime& countDown() const { return *vevidoCountDown; }
    [[nodiscard]] VevIdoBanPhimAo& keypad() const { return *banphim; }
    [[nodiscard]] VevIdoInputMoney& amountLabel() const { return *inputMoney; }
    [[nodiscard]] VevIdoChat& chatWindow() const { return *chat; }
    [[nodiscard]] VevIdoMask& mask() const { return *bgMask; }
    [[nodiscard]] const SlotHKMoneyWin& moneyWin() const { return *lbMoneyWin; }
    [[nodiscard]] const eng::MovieClip& winEffect(VevIdoSide side) const;
    [[nodiscard]] eng::Button& betButton(VevIdoSide side) const;
    [[nodiscard]] eng::Button& chatButton() const { return *btnChat_; }
    [[nodiscard]] eng::Button& historyButton() const { return *btnHistory_; }
    [[nodiscard]] eng::Button& closeButton() const { return *btnClose_; }
    [[nodiscard]] bool pollPending() const { return pollTimer_ != 0; }
    [[nodiscard]] std::size_t resetsPending() const { return resetTimers_.size(); }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void showBalance();
    void armPoll();
    void applyPhase(const VevIdoMatch& match);
    void showResult(const std::array<int, 3>& dice, std::int64_t winnings);
    void drawHistory();
    void chooseSide(bool tai);
    void onKey(const eng::Event& event);
    void endEntry();
    void complete();
    void openChat();
    eng::Ref<eng::Label> addLabel(float x, float y, float w, float h, std::uint32_t color, float size = 20);

    eng::Ref<eng::Label> lbTotalPlayerTai, lbTotalPlayerXiu, lbTotalMoneyTai, lbTotalMoneyXiu, lbMoneyPlayerTai,
        lbMoneyPlayerXiu, lbTotalMoneyPlayer, lbThongBao;
    eng::Ref<eng::Button> btnDatTai, btnDatXiu, btnHistory_, btnChat_, btnClose_;
    eng::Ref<eng::MovieClip> mvWinTai, mvWinXiu;
    eng::Ref<VevIdoMask> bgMask;
    eng::Ref<VevIdoBat> batVevIdo;
    eng::Ref<VevIdoCountDownTime> vevidoCountDown;
    eng::Ref<VevIdoInputMoney> inputMoney;
    eng::Ref<VevIdoBanPhimAo> banphim;
    eng::Ref<VevIdoChat> chat;
    eng::Ref<SlotHKMoneyWin> lbMoneyWin;
    eng::Ref<eng::Node> groupHistory;
    std::array<eng::Ref<eng::Image>, kHistorySlots> slots_;
    std::array<std::string, kHistorySlots> slotKinds_;
    eng::TimerId pollTimer_ = 0;
    std::vector<eng::TimerId> resetTimers_;
};

} // namespace game
