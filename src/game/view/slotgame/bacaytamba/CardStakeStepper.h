#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/view/BaseScreen.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace game {

/// The stake stepper of the card mini slots: minus, the money per line, plus. Plus goes to the next
/// stake and minus to the previous one, wrapping at both ends; each press plays the click and raises
/// CHANGE {money}. Opened, it stands on the first stake.
class CardStakeStepper final : public BaseScreen {
public:
    static constexpr std::string_view CHANGE = "change_stake";
    struct Looks {
        std::string_view minus, plus;
        /// Their hover looks, or none.
        std::string_view minusHover, plusHover;
        /// The width and height of the label between them, and the label's text size.
        float labelWidth = 120, labelHeight = 40, textSize = 24;
        float gap = 4;
    };

    CardStakeStepper(std::vector<std::int64_t> stakes, const Looks& looks);

    void step(int by);
    /// Stands on `money` without raising CHANGE; false when it is no stake of the list.
    bool select(std::int64_t money);
    void reset();

    [[nodiscard]] std::int64_t currentBet() const { return arrBet_[std::size_t(idxBet_)]; }
    [[nodiscard]] int idxBet() const { return idxBet_; }
    [[nodiscard]] const std::vector<std::int64_t>& arrBet() const { return arrBet_; }
    [[nodiscard]] eng::Button& minus() const { return *btnTru; }
    [[nodiscard]] eng::Button& plus() const { return *btnCong; }
    [[nodiscard]] eng::Label& label() const { return *lbBet; }

private:
    void show();

    std::vector<std::int64_t> arrBet_;
    int idxBet_ = 0;
    eng::Ref<eng::Button> btnTru, btnCong;
    eng::Ref<eng::Label> lbBet;
};

} // namespace game
