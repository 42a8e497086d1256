#pragma once

#include "engine/core/Clock.h"
#include "engine/core/Owner.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace eng {
class Button;
class Label;
} // namespace eng

namespace game {

/// Makes a label or a button count up to the current value of one jackpot of `objJackPot`: a new
/// value is reached in 20 steps of 100 ms from the value shown, and a value below the one shown
/// starts the count again from 0. The owner calls `clearTimer` when the target leaves the stage;
/// from then on the counter leaves its target alone.
class SlotCurrentJackpot final : public eng::Owner {
public:
    explicit SlotCurrentJackpot(eng::Label& txt);
    explicit SlotCurrentJackpot(eng::Button& btn);
    ~SlotCurrentJackpot() override;

    /// Follows the jackpot of that code from now on and re-aims at once.
    void setCode(const std::string& code);
    void clearTimer();

    [[nodiscard]] double currentJackpotMoney() const { return current_; }
    [[nodiscard]] double totalJackpotMoney() const { return total_; }

private:
    void start();
    void reAim();
    void tick();
    void show();

    eng::WeakRef<eng::Label> txt_;
    eng::WeakRef<eng::Button> btn_;
    bool ktLabel_;
    bool stopped_ = false;
    eng::TimerId timer_ = 0;
    double total_ = 0, current_ = 0, spaceCall_ = 0;
    static constexpr double kTotalCal = 20;
    std::string code_;
};

} // namespace game
