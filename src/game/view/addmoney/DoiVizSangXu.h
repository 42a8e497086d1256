#pragma once

#include "engine/core/Owner.h"
#include "game/view/BaseScreen.h"

#include <cstdint>
#include <string_view>

namespace eng {
class Button;
class Label;
class TextInput;
} // namespace eng

namespace game {

/// The VIZ-to-XU panel of the top-up dialog, at 10 XU for each VIZ: the rate, the exchange's bonus
/// tiers and the balance on the left; the VIZ to exchange, the XU it gives and the confirm on the
/// right. The amount never exceeds the balance: typing more writes the balance in its place. The
/// confirm pushes "change_viz_to_xu" {value} and checks nothing more; the server decides. While it
/// shows, the balance follows the player's record.
class DoiVizSangXu final : public BaseScreen {
public:
    static constexpr std::int64_t kXuPerViz = 10;
    static constexpr float kWidth = 750, kHeight = 500;
    DoiVizSangXu();
    ~DoiVizSangXu() override;

    /// The amount that `typed` digits give for `balance`: 0 for none, at most the balance.
    [[nodiscard]] static std::int64_t amountOf(std::string_view typed, std::int64_t balance);

    [[nodiscard]] std::int64_t money() const { return money_; }
    [[nodiscard]] eng::TextInput& input() const { return *input_; }
    [[nodiscard]] std::string preview() const;
    [[nodiscard]] std::string balance() const;
    [[nodiscard]] eng::Button& confirmButton() const { return *confirm_; }
    /// The input's change, as the player's typing raises it.
    void _changeInput();
    void _confirm();

protected:
    void _addToStage() override;
    void _removeFromStage() override;

private:
    void showBalance();

    std::int64_t money_ = 0;
    eng::Ref<eng::TextInput> input_;
    eng::Ref<eng::Label> preview_, balance_;
    eng::Ref<eng::Button> confirm_;
    eng::Owner onStage_;
};

} // namespace game
