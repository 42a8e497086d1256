#pragma once

#include "engine/core/Clock.h"
#include "engine/geom/Geometry.h"
#include "game/controller/game/minigame/ZurAvoRecords.h"
#include "game/view/BaseScreen.h"
#include "game/view/slotgame/zuravomini/ZurAvoBowl.h"
#include "game/view/slotgame/zuravomini/ZurAvoItem.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Button;
class Image;
class Label;
} // namespace eng

namespace game {

class SlotHKMoneyWin;

/// The Zed Eza table that both Zed Eza views show, each in its own layout: six faces with
/// everyone's totals and the player's own stakes, five chips, the VIZ balance, the bet countdown and
/// the bowl with its three dice, following the round records that the protocol controller forwards.
/// It waits for a round's bet phase (`ktFistBegin`), follows the round to its result, then shakes
/// the bowl, reveals the dice, blinks the winning faces and shows the winnings. A tap on a face
/// stakes the chosen chip, capped at the balance. What it shows changes only with the server's
/// records and the player's data.
class ZurAvoCore : public BaseScreen {
public:
    static constexpr std::array<std::int64_t, 5> arrBet = {500, 1000, 10000, 100000, 500000};
    static constexpr float kGridGapX = 20, kGridGapY = 10, kChipSize = 120, kChipGap = 15;
    static constexpr float kBowlDownTop = 190, kBowlRestBelowHome = 25;
    static constexpr double kBowlMoveSeconds = 0.5, kShakeStep = 0.2, kRiseSeconds = 0.2;
    static constexpr int kShakes = 5;
    static constexpr float kShakeFar = -40, kShakeNear = -20;
    static constexpr eng::Millis kTickMs = 1000, kWinAfterMs = 1000;

    /// Where a layout puts the pieces, in the table's design units, and the pictures it draws them
    /// from. The pieces that a layout names no picture for are left out.
    struct Layout {
        eng::Point size;
        std::string background;
        eng::Rect grid;
        std::string gridBackdrop;
        eng::Rect chipRow;
        std::array<std::string, 5> chips;
        std::string chipChosen;
        eng::Rect balance;
        std::string balanceBackdrop;
        float balanceIndent;
        eng::Rect countdown;
        std::string countdownBackdrop;
        std::string statsButton;
        eng::Rect stats;
        float statsPressed;
        std::string closeButton, closeHover;
        eng::Rect close;
        /// The bowl's top edge at home, from the table's top.
        float bowlHomeTop;
        float winY;
    };

    ~ZurAvoCore() override;

    // The round as the table follows it, for the tests and the tour.
    std::int64_t moneyBet = arrBet[0];
    bool ktFistBegin = true;
    int countTime = 0;
    std::array<std::optional<std::int64_t>, ZurAvoRecords::kFaces> dataAllMoney;
    std::int64_t myEndMatchWinningMoney = 0;
    ZurAvoDice shakingResult{};
    eng::Json history = eng::Json::array();
    std::string strPhien;

    /// Chooses chip `index` 0..4; `moneyBet` takes its value.
    void chooseChip(int index);
    /// The betting rules of a tap on face `index` 0..5.
    void tapFace(int index);

    [[nodiscard]] ZurAvoItem& item(int face) const { return *items_[std::size_t(face)]; }
    [[nodiscard]] eng::Button& chip(int index) const { return *chips_[std::size_t(index)]; }
    [[nodiscard]] int chosenChip() const { return chosen_; }
    [[nodiscard]] eng::Button& statsButton() const { return *btnStats_; }
    [[nodiscard]] eng::Button& closeButton() const { return *btnClose_; }
    [[nodiscard]] ZurAvoBowl& bowl() const { return *bowl_; }
    [[nodiscard]] const SlotHKMoneyWin& moneyWin() const { return *moneyWin_; }
    [[nodiscard]] const std::string& balanceText() const;
    [[nodiscard]] const std::string& countdownText() const;
    [[nodiscard]] bool counting() const { return tickTimer_ != 0; }
    /// The bowl's top edge in the table's units.
    [[nodiscard]] float bowlTop() const;
    [[nodiscard]] float bowlHomeTop() const { return layout_.bowlHomeTop; }
    [[nodiscard]] bool sequenceRunning() const { return sequence_; }
    [[nodiscard]] const Layout& layout() const { return layout_; }

protected:
    using ItemMaker = eng::Ref<ZurAvoItem> (*)(int face);
    using BowlMaker = eng::Ref<ZurAvoBowl> (*)();
    ZurAvoCore(const Layout& layout, ItemMaker makeItem, BowlMaker makeBowl);

    /// What a layout adds to the application of a record, after its phase and before its totals.
    virtual void applyMore(const ZurAvoRound&) {}
    /// The statistics button.
    virtual void openStats();
    /// The close button.
    virtual void close();

    void _addToStage() override;
    void _removeFromStage() override;

private:
    void onData(const eng::Event& event);
    void buildDataGame(const ZurAvoRound& round);
    void applyPhase(const ZurAvoRound& round);
    void resetRoom();
    void startCountdown(int seconds);
    void tick();
    void showCount();
    void showBalance();
    void playResult();
    void reveal();
    void afterReveal();
    void placeBowl(float top);
    /// Ends the countdown, the result sequence, the blinks and the bursts where they stand.
    void stopAll();

    Layout layout_;
    eng::Ref<eng::Button> bgMask_, btnStats_, btnClose_;
    std::array<eng::Ref<ZurAvoItem>, ZurAvoRecords::kFaces> items_;
    std::array<eng::Ref<eng::Button>, 5> chips_;
    eng::Ref<eng::Image> chipChosen_;
    eng::Ref<eng::Label> lbMoneyPlayer_, lbTime_;
    eng::Ref<ZurAvoBowl> bowl_;
    eng::Ref<SlotHKMoneyWin> moneyWin_;
    eng::TimerId tickTimer_ = 0, winTimer_ = 0;
    int chosen_ = 0;
    bool sequence_ = false;
};

} // namespace game
