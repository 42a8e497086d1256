#pragma once

#include "engine/core/Tween.h"
#include "game/view/slotgame/slotbase/SlotIconBase.h"
#include "game/view/slotgame/slotbase/SlotWheelRotationBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// Moves one reel through a spin whose result comes only after the reel has started: it scrolls a
/// cyclic strip of symbol ids through the cells, eases into motion, runs steadily for as long as it
/// must wait, and eases to a stop on the result, written into the strip out of sight. A reel that
/// waits for a neighbour ends its steady run only while that neighbour is stopping, or once it has
/// stopped, so reels stop from the left and a stalled frame cannot leave one turning.
/// Misuse throws std::logic_error or std::invalid_argument with the driver's error texts.
class SlotWheelRotationRealisticBase : public SlotWheelRotationBase {
public:
    static constexpr int _INITIALIZED_ = 0;
    static constexpr int _READY_ = 1;
    static constexpr int _MAIN_PHASE_ = 2;
    static constexpr int _GOT_ANSWER_ = 3;
    static constexpr int _STOPPING_ = 4;

    explicit SlotWheelRotationRealisticBase(SlotWheelBase& reel);
    ~SlotWheelRotationRealisticBase() override;

    /// The strip: the reel's current values, top first, then `ids`; every row then reads -1.
    void SetIcons(const std::vector<int>& ids);
    void SetTransition(const std::string& easing, int offIcons, int duration);
    void setForceSameBehaviour(bool on, int baseOffIcons, double baseDuration);
    void setWheelToWaitFor(SlotWheelBase* neighbour);
    /// Starts after `delay` seconds; `loopPoint` -1 runs the eased tween alone.
    void BeginRotation(double delay, double loopPoint = -1, double speed = 0);
    void setTarget(const std::vector<int>& ids);
    void gotAnswer() override;
    [[nodiscard]] bool canForceStop() const;
    /// Ends the spin where the tween has brought it; off a pitch it throws "END_ROTATION 1".
    void end_rotation() override;
    /// Runs the final eased stop at once from where the reel stands, `fraction` of it already done
    /// (-1: a twentieth of the duration); the tween's end ends the spin as usual. Allowed only
    /// while `canForceStop()`, else it throws "forceStop: can't do forceStop".
    void forceStop(double fraction = -1);
    /// Ends a spin at once on its final place, with the target written when one is set; the reel
    /// then dispatches its end as usual. Nothing happens when no spin runs.
    void settle();

    [[nodiscard]] double cursor_rotation() const { return cursor_; }
    void setCursorRotation(double q);
    void update_rotation(double q);
    [[nodiscard]] const std::vector<int>& rotation_values() const { return strip_; }
    [[nodiscard]] int state() const { return state_; }
    [[nodiscard]] bool targetWritten() const { return targetAssigned_; }
    [[nodiscard]] int base_cursor_target() const { return baseCursorTarget_; }
    /// The strip slots that the stop shows, top first.
    [[nodiscard]] std::vector<int> targetSlots() const;

private:
    void onMainUpdate();
    void startExtraRun();
    void extraRunEnded();
    void startLoop();
    void onLoopUpdate();
    void resumeMain();
    [[nodiscard]] bool inStep() const;
    [[nodiscard]] int pitch() const;
    void finish(double c);
    void dropTweens();
    /// The strip slots that rows 0 down show when the reel has travelled `offIcons` pitches.
    [[nodiscard]] std::vector<int> slotsAt(int offIcons) const;
    /// Writes the pending target into `slots`, once.
    void writeTarget(const std::vector<int>& slots);

    std::vector<int> strip_;
    double cursor_ = 0;
    int state_ = _INITIALIZED_;
    int offIcons_ = 0, duration_ = 0;
    std::string transition_ = "linear";
    bool forceSame_ = false, forceHandled_ = false;
    int baseOffIcons_ = 0;
    double baseDuration_ = 0;
    int fsbCorrection_ = 0;
    double mainBackup_ = 0;
    double pointOfLoop_ = -1;
    double speed_ = 0;
    std::optional<std::vector<int>> pendingTarget_;
    bool targetAssigned_ = false;
    SlotWheelBase* waitFor_ = nullptr;
    eng::Ref<eng::Tween> tween_, tweenLoop_;
    std::optional<SlotIconBase> hidden_;
    int baseCursorTarget_ = 0;
};

} // namespace game
