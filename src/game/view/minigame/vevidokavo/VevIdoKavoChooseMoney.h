#pragma once

#include "game/controller/logic/BetAmount.h"
#include "game/view/BaseScreen.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace eng {
class Button;
class ScrollContainer;
class ToggleButton;
class ToggleGroup;
} // namespace eng

namespace game {

/// The bet amount chooser under the Ror Ere table: chips (with all-in) or a keypad on the left, and
/// other-amount or back, cancel and OK on the right. It keeps one amount, capped at the player's VIZ
/// balance at each choice, and dispatches CHANGE_MONEY {money} after every chip and key,
/// CHOOSE_MONEY {money} on OK and CLOSE on cancel. It knows nothing of sides or of the server.
class VevIdoKavoChooseMoney final : public BaseScreen {
public:
    static constexpr std::string_view CHANGE_MONEY = "change_chooseMoney";
    static constexpr std::string_view CHOOSE_MONEY = "set_chooseMoney";
    static constexpr std::string_view CLOSE = "close_choosemoney";
    static constexpr std::int64_t ALL_IN = -1;
    static const std::vector<std::int64_t> arrMoney;
    static const std::vector<std::string_view> arrNumber;
    static constexpr float WIDTH = 620, HEIGHT = 175;

    VevIdoKavoChooseMoney();
    ~VevIdoKavoChooseMoney() override;

    /// Amount 0 and no chip selected; reports nothing. The page showing stays.
    void setNoChoose();

    [[nodiscard]] std::int64_t currentMoney() const { return amount_.value(); }
    [[nodiscard]] bool keypadShown() const;
    [[nodiscard]] int chipSelected() const;
    // Its controls, for a player's finger.
    [[nodiscard]] eng::Button& chip(int index) const;
    [[nodiscard]] eng::Button& key(int index) const;
    [[nodiscard]] eng::Button& otherButton() const { return *btnOther_; }
    [[nodiscard]] eng::Button& backButton() const { return *btnBack_; }
    [[nodiscard]] eng::Button& cancelButton() const { return *btnCancel_; }
    [[nodiscard]] eng::Button& okButton() const { return *btnOk_; }

private:
    void _addToStage() override;
    void chipChanged();
    void pressKey(std::string_view key);
    void showKeypad(bool on);
    void report();

    BetAmount amount_;
    bool started_ = false;
    eng::Ref<eng::ScrollContainer> chips_, keypad_;
    eng::Ref<eng::ToggleGroup> group_;
    std::vector<eng::Ref<eng::ToggleButton>> chipButtons_;
    std::vector<eng::Ref<eng::Button>> keys_;
    eng::Ref<eng::Button> btnOther_, btnBack_, btnCancel_, btnOk_;
};

} // namespace game
