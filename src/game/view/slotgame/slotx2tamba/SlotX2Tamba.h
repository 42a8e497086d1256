#pragma once

#include "engine/display/Image.h"
#include "game/view/slotgame/bacaytamba/CardSlotBase.h"
#include "game/view/slotgame/bacaytamba/CardSlotWindow.h"
#include "game/view/slotgame/slotx2tamba/SlotX2BigAndSmallGame.h"

#include <array>
#include <string_view>

namespace game {

/// The X2 card reels: three reels over the 52-card deck, turned by the first spin push of a game.
class SlotX2Spin final : public CardReelsView {
public:
    static const CardReelsLayout& reelsLayout();
    SlotX2Spin() : CardReelsView(reelsLayout()) {}
};

/// The X2 slot's panel: the card slot with a double-up. A winning spin puts the panel in the
/// choosing state, with the amount at stake, the server's level on eight dots and the big-or-small
/// panel over the reels; in auto mode the win is always taken. The balance follows the player's VIZ.
/// Rules toggle the full-stage rules overlay (HELP).
class SlotX2Tamba final : public CardSlotBase {
public:
    static constexpr float WIDTH = 560, HEIGHT = 452;
    static constexpr int DOTS = 8;
    static constexpr std::string_view HELP = "help_slotx2";

    SlotX2Tamba();

    void showMiniGame();
    void hideMiniGame();
    void showCongDon(int level);
    void hideCongDon();

    [[nodiscard]] std::int64_t currentXxxMoney() const { return currentXxxMoney_; }
    [[nodiscard]] SlotX2BigAndSmallGame& bigAndSmall() const { return *miniGame_; }
    [[nodiscard]] eng::Button& autoButton() const { return *btnTuDong; }
    [[nodiscard]] eng::Button& topButton() const { return *btnTop; }
    [[nodiscard]] eng::Button& rulesButton() const { return *btnLuatChoi; }
    [[nodiscard]] eng::Button& closeButton() const { return *btnClose; }
    [[nodiscard]] eng::Label& currentWinLabel() const { return *lbCurrentWin; }
    [[nodiscard]] eng::Label& balanceLabel() const { return *lbBalance; }
    [[nodiscard]] bool levelShown() const { return column_->visible(); }
    /// The frame a level dot shows, top first.
    [[nodiscard]] std::string_view dot(int index) const { return dotFrames_[std::size_t(index)]; }

protected:
    void showAuto() override;
    void _resetGame() override;
    void _addToStage() override;
    void _removeFromStage() override;

private:
    void showBalance();
    void _showMoneyWinPlayer(const eng::Event& event);
    void _showPhase2(const eng::Event& event);
    void onGuessRefused(const eng::Event& event);
    void setDot(int index, std::string_view frame);

    eng::Ref<SlotX2BigAndSmallGame> miniGame_;
    eng::Ref<eng::Node> column_;
    std::array<eng::Ref<eng::Image>, DOTS> dots_;
    std::array<std::string_view, DOTS> dotFrames_{};
    eng::Ref<eng::Button> btnTuDong, btnTop, btnLuatChoi, btnClose;
    eng::Ref<eng::Label> lbCurrentWin, lbBalance;
    std::int64_t currentXxxMoney_ = 0;
};

/// The floating X2 slot ("slotxxx"). It passes the rules on to the mini-game layer as HELP.
class ScreenMiniGameSlotX2Tamba final : public CardSlotWindow {
public:
    static constexpr const char* ATLAS = "MiniGameSlotX2Tamba";
    static constexpr std::string_view HELP = "help_slot_x2";
    ScreenMiniGameSlotX2Tamba();
    [[nodiscard]] SlotX2Tamba* panel() const { return static_cast<SlotX2Tamba*>(panelView()); }

private:
    eng::Ref<BaseScreen> makePanel() override;
};

} // namespace game
