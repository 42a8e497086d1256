#pragma once

#include "engine/core/Millis.h"
#include "engine/core/Owner.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

namespace eng {
class Button;
class Label;
} // namespace eng

namespace game {

class JackpotTicks;

/// Makes a label or a button count up to the value of one jackpot: every 100 ms from its making it
/// adds a twentieth of the climb (or the share of `steps` given), so a new value is reached in 2 s; a
/// value below the one shown starts the count again from 0. At its value it rests, and takes its beat
/// up again when there is more to count. It holds its target weakly and stops for good on `clearTimer`. Counters made
/// in the same phase of the 100 ms period (a screen's, made together) tick on one shared timer.
class SlotCurrentJackpot final : public eng::Owner {
public:
    explicit SlotCurrentJackpot(eng::Label& txt, int steps = 20);
    explicit SlotCurrentJackpot(eng::Button& btn);
    ~SlotCurrentJackpot() override;
    SlotCurrentJackpot(const SlotCurrentJackpot&) = delete;
    SlotCurrentJackpot& operator=(const SlotCurrentJackpot&) = delete;

    /// Follows the jackpot of `code` (compared as a whole) and aims at its value at once.
    void setCode(const std::string& code);
    void clearTimer();
    /// Whether some counter is climbing now, and so holds a timer on the clock.
    [[nodiscard]] static bool counting();

    [[nodiscard]] double currentJackpotMoney() const { return currentJackpotMoney_; }
    [[nodiscard]] double totalJackpotMoney() const { return totalJackpotMoney_; }

private:
    friend class JackpotTicks;
    void begin();
    void stopTicking();
    /// Ticks again, or stops ticking, while it has a climb to count.
    void wake();
    void rest();
    void aim();
    void tick();
    void show();

    eng::WeakRef<eng::Label> txt_;
    eng::WeakRef<eng::Button> btn_;
    bool ktLabel_;
    std::string code_;
    double totalJackpotMoney_ = 0, currentJackpotMoney_ = 0, spaceCall_ = 0;
    int totalCal = 20;
    /// Whether this counter is among the shared ticks' counters (until `clearTimer` or its end).
    JackpotTicks* ticks_ = nullptr;
    std::weak_ptr<const void> ticking_;
    eng::Millis made_ = 0;
    bool joined_ = false; // ticking now
};

} // namespace game
