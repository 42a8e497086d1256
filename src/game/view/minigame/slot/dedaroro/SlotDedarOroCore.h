#pragma once

#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/controller/game/minigame/SlotSpinResult.h"
#include "game/controller/game/minigame/SlotStakeBook.h"
#include "game/view/BaseSceenSlot.h"
#include "game/view/minigame/slot/dedaroro/SlotHKChooseDong.h"
#include "game/view/minigame/slot/dedaroro/SlotHKChooseMoneyDong.h"
#include "game/view/minigame/slot/dedaroro/SlotHKGetDong.h"
#include "game/view/minigame/slot/dedaroro/SlotHKIcon.h"
#include "game/view/minigame/slot/dedaroro/SlotHKItemChonNhanh.h"
#include "game/view/minigame/slot/dedaroro/SlotHKWheelMatrix.h"
#include "game/view/widget/SlotCurrentJackpot.h"
#include "game/view/widget/SlotHKMoneyWin.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

/// The Zezuz Azi gem slot ("slot2" in VIZ): five reels of three gems, the pay lines that the player
/// switches on one by one, a stake of 100, 1000 or 10000 a line with its jackpot, and auto-spin for a
/// count. It talks to the server itself: the stake and the lines go out as they change, a spin names
/// neither, and the server's "SlotResult" turns the reels, which stop from the left on its gems; then
/// the winning lines light one after another and the round ends. A stake or a line choice that the
/// server refuses goes back to the last one it accepted, and a refused or lost spin leaves the
/// machine idle with auto-spin off. Leaving the stage ends every step of the round.
class SlotDedarOroCore final : public BaseSceenSlot {
public:
    static constexpr std::int64_t DEFAULT_STAKE = 1000;
    static constexpr int DEFAULT_AUTO = 9999;
    static constexpr int JACKPOT_STEPS = 77;
    static constexpr int FILLERS = 5;
    static constexpr eng::Millis ANSWER_AFTER = 1000, WALK_FIRST = 300, WALK_STEP = 700, AWAY_WAIT = 3500;
    static constexpr std::string_view JACKPOT_PREFIX = "SLOT_JACKPOT_CODE_";

    SlotDedarOroCore();
    ~SlotDedarOroCore() override;

    void _clickQuay();
    void _clickTuQuay();
    void _clickDungQuay();
    void showMoneyDong();
    void showToTalMoneyDong();

    [[nodiscard]] bool getAuto() const override { return ktAuto; }
    [[nodiscard]] bool getPlay() const override { return ktPlay; }
    [[nodiscard]] std::int64_t stake() const { return currentMoney; }
    [[nodiscard]] const std::vector<int>& lines() const { return arrTypeDong; }
    [[nodiscard]] int autoLeft() const { return countAuto; }
    [[nodiscard]] std::int64_t cost() const { return currentMoney * std::int64_t(arrTypeDong.size()); }
    [[nodiscard]] std::string jackpotCode() const;
    [[nodiscard]] const std::optional<SlotSpinResult>& lastResult() const { return slotResult; }
    [[nodiscard]] bool spinning() const { return turning_; }

    [[nodiscard]] const std::vector<eng::Ref<SlotWheelBase>>& wheels() const { return wheels_; }
    /// The cell in `row` of `reel` while the reel stands still.
    [[nodiscard]] SlotHKIcon& cell(int reel, int row) const;
    [[nodiscard]] SlotHKItemChonNhanh& toggle(int line) const { return *toggles_[std::size_t(line - 1)]; }
    [[nodiscard]] SlotHKGetDong& overlay() const { return *getDong_; }
    [[nodiscard]] SlotHKChooseDong& lineChooser() const { return *chooseDong_; }
    [[nodiscard]] SlotHKChooseMoneyDong& stakePicker() const { return *chooseMoney_; }
    [[nodiscard]] SlotHKMoneyWin& moneyWin() const { return *moneyWin_; }
    [[nodiscard]] eng::Button& spinButton() const { return *btnQuay; }
    [[nodiscard]] eng::Button& autoButton() const { return *btnTuQuay; }
    [[nodiscard]] eng::Button& stopAutoButton() const { return *btnDungQuay; }
    [[nodiscard]] eng::Button& linesButton() const { return *btnDong; }
    [[nodiscard]] eng::Button& stakeButton() const { return *btnMoney; }
    [[nodiscard]] eng::Button& topButton() const { return *btnTop; }
    [[nodiscard]] eng::Button& historyButton() const { return *btnHistory; }
    [[nodiscard]] eng::Button& helpButton() const { return *btnHelp; }
    [[nodiscard]] eng::Button& closeButton() const { return *btnClose; }
    [[nodiscard]] eng::TextInput& countField() const { return *txtAuto; }
    [[nodiscard]] eng::Label& linesLabel() const { return *lbDong; }
    [[nodiscard]] eng::Label& stakeLabel() const { return *lbMoney; }
    [[nodiscard]] eng::Label& totalLabel() const { return *lbTotal; }
    [[nodiscard]] eng::Label& balanceLabel() const { return *lbBalance; }
    [[nodiscard]] eng::Label& jackpotLabel() const { return *lbJackpot; }
    /// The top or history popup, and the help popup, while open.
    [[nodiscard]] BaseScreen* topPopup() const { return top_.get(); }
    [[nodiscard]] BaseScreen* helpPopup() const { return help_.get(); }
    /// Never shown: the design size, by which the screen centres the core.
    eng::Ref<eng::Node> bgMask;

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void buildReels();
    void buildControls();
    void buildToggles();

    void onResult(eng::JsonView data);
    void setValueSlot(const SlotSpinResult& result);
    void stopSlot();
    void onEndRotation();
    void showKetQua(int line);
    void checkAuto();
    void resetChonNhanh();
    void endAuto();
    void cancelRound();
    void dropSpin();
    void showAutoButton(bool autoOn);

    void chooseMoney(std::int64_t money);
    void sendStake();
    void sendLines();
    void onStakeAnswer(bool ok);
    void onLinesAnswer(bool ok);
    void onToggle(int line);
    void onChooseDong(const eng::Event& event);
    void showLines();
    void readCount();
    void showBalance();
    void addTop(std::string_view type);
    void addHelp();
    /// Adds a popup centred in the design space and drops it when it closes.
    void addPopup(eng::Ref<BaseScreen>& slot, eng::Ref<BaseScreen> popup);

    std::int64_t currentMoney = DEFAULT_STAKE;
    std::vector<int> arrTypeDong;
    bool ktPlay = false, ktAuto = false;
    int countAuto = DEFAULT_AUTO;
    std::optional<SlotSpinResult> slotResult;

    SlotStakeBook stakes_;
    SlotLinesBook linesBook_;
    bool turning_ = false, settling_ = false;
    eng::TimerId answerTimer_ = 0, endTimer_ = 0, awayTimer_ = 0;
    std::vector<eng::TimerId> walk_;

    std::vector<eng::Ref<SlotWheelBase>> wheels_;
    eng::Ref<SlotHKWheelMatrix> matrix_;
    eng::Ref<SlotHKGetDong> getDong_;
    std::array<eng::Ref<SlotHKItemChonNhanh>, SlotHKChooseDong::LINES> toggles_;
    eng::Ref<SlotHKChooseDong> chooseDong_;
    eng::Ref<SlotHKChooseMoneyDong> chooseMoney_;
    eng::Ref<SlotHKMoneyWin> moneyWin_;
    eng::Ref<eng::Button> btnQuay, btnTuQuay, btnDungQuay, btnDong, btnMoney, btnTop, btnHistory, btnHelp, btnClose;
    eng::Ref<eng::TextInput> txtAuto;
    eng::Ref<eng::Label> lbDong, lbMoney, lbTotal, lbBalance, lbJackpot;
    eng::Ref<BaseScreen> top_, help_;
    std::unique_ptr<SlotCurrentJackpot> jackpot_;
};

} // namespace game
