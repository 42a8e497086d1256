/*
 * Turns one number, the distance travelled in pixels, into the texture and height of each cell,
 * and lets tweens move that number. The main eased tween leaves the clock at the loop point,
 * linear tweens carry the reel on, and the same main tween then returns to finish the stop. Each
 * spin needs SetIcons, then BeginRotation, then setTarget, because BeginRotation drops an older
 * target and finish empties the strip.
 */
#include "game/view/slotgame/slotbase/SlotWheelRotationRealisticBase.h"

#include "engine/core/Context.h"
#include "game/view/slotgame/slotbase/SlotWheelBase.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace game {

namespace {

/// Half the width of the window in which the steady speed samples the easing's slope.
constexpr double kSlopeHalf = 0.045;

// A C++ remainder keeps the sign of the dividend, so the length is added before the second one: -1
// in a strip of 20 gives 19. `n` must not be 0.
int wrap(long long i, std::size_t n) {
    const auto m = static_cast<long long>(n);
    return int(((i % m) + m) % m);
}

} // namespace

SlotWheelRotationRealisticBase::SlotWheelRotationRealisticBase(SlotWheelBase& reel) : SlotWheelRotationBase(reel) {}

// The tweens' callbacks capture `this`, so both leave the clock before the driver goes.
SlotWheelRotationRealisticBase::~SlotWheelRotationRealisticBase() { dropTweens(); }

int SlotWheelRotationRealisticBase::pitch() const { return std::max(1, wheel.pitch()); }

void SlotWheelRotationRealisticBase::SetIcons(const std::vector<int>& ids) {
    if (state_ != _INITIALIZED_ && state_ != _READY_)
        throw std::logic_error("SetIcons_1 - you cant initialize the rotation till it ends");
    strip_.clear();
    auto& cells = wheel.img_icons();
    // With the present values in front, distance 0 gives each row the symbol it already has, so
    // the spin starts without a jump.
    for (auto& cell : cells) strip_.push_back(cell.value());
    strip_.insert(strip_.end(), ids.begin(), ids.end());
    for (auto& cell : cells) cell.setValue(-1);
    state_ = _READY_;
}

void SlotWheelRotationRealisticBase::SetTransition(const std::string& easing, int offIcons, int duration) {
    // A new transition forgets the neighbour, so setWheelToWaitFor has to be called after this.
    waitFor_ = nullptr;
    transition_ = easing;
    offIcons_ = offIcons;
    duration_ = duration;
}

// When on, the eased tween covers only `baseOffIcons` pitches in `baseDuration` seconds, and
// startExtraRun adds the rest of `offIcons_` at steady speed.
void SlotWheelRotationRealisticBase::setForceSameBehaviour(bool on, int baseOffIcons, double baseDuration) {
    forceSame_ = on;
    baseOffIcons_ = baseOffIcons;
    baseDuration_ = baseDuration;
    mainBackup_ = 0;
}

void SlotWheelRotationRealisticBase::setWheelToWaitFor(SlotWheelBase* neighbour) { waitFor_ = neighbour; }

void SlotWheelRotationRealisticBase::BeginRotation(double delay, double loopPoint, double speed) {
    const int p = pitch();
    // One cell more than the reel has rows fills the gap that opens at the edge while the others
    // stand between two places.
    hidden_.emplace(-1, wheel.icons().front(), wheel.cardMiniSlot());
    hidden_->image().setPosition(0, float(-wheel.offy() - wheel.icon_height()));
    wheel.addChild(hidden_->imageRef());

    dropTweens();
    const double seconds = forceSame_ ? baseDuration_ : double(duration_);
    baseCursorTarget_ = (forceSame_ ? baseOffIcons_ : offIcons_) * p;
    tween_ = eng::make<eng::Tween>(seconds);
    tween_->animate([this](double q) { setCursorRotation(q); }, cursor_, double(baseCursorTarget_))
        .ease(transition_)
        .delay(delay)
        .onUpdate([this] { onMainUpdate(); })
        .onComplete([this] { end_rotation(); });

    fsbCorrection_ = 0;
    forceHandled_ = false;
    pendingTarget_.reset();
    targetAssigned_ = false;
    pointOfLoop_ = loopPoint;
    speed_ = speed;
    // Without a given speed, the steady run takes the easing's slope around the loop point, so
    // that the speed does not jump there. A linear easing over 1200 pixels in 2 seconds gives 1200
    // * 0.09 / (0.09 * 2) = 600 pixels a second.
    if (loopPoint != -1 && speed <= 0) {
        const auto& f = tween_->easing();
        const double T = seconds > 0 ? seconds : 1;
        speed_ = baseCursorTarget_ * (f(loopPoint + kSlopeHalf) - f(loopPoint - kSlopeHalf)) / (2 * kSlopeHalf * T);
    }
    state_ = _MAIN_PHASE_;
    wheel.setState(SlotWheelBase::_ROTATING_);
    eng::Context::current().clock().add(*this, tween_);
}

void SlotWheelRotationRealisticBase::onMainUpdate() {
    if (pointOfLoop_ == -1 || state_ == _STOPPING_) return;
    const double eased = tween_->easedProgress();
    if (eased < pointOfLoop_) return;
    if (forceSame_) {
        if (forceHandled_) return;
        mainBackup_ = baseCursorTarget_ * eased;
        startExtraRun();
    } else if (state_ < _GOT_ANSWER_) {
        startLoop();
    } else {
        state_ = _STOPPING_;
    }
}

void SlotWheelRotationRealisticBase::startExtraRun() {
    forceHandled_ = true;
    const double distance = double(offIcons_ - baseOffIcons_) * pitch();
    const double seconds = speed_ > 0 ? std::max(0.0, distance / speed_) : 0;
    tween_->remove();
    tweenLoop_ = eng::make<eng::Tween>(seconds);
    tweenLoop_->animate([this](double q) { setCursorRotation(q); }, cursor_, mainBackup_ + distance)
        .ease("linear")
        .onComplete([this] { extraRunEnded(); });
    eng::Context::current().clock().add(*this, tweenLoop_);
}

void SlotWheelRotationRealisticBase::extraRunEnded() {
    if (state_ == _GOT_ANSWER_ && inStep())
        resumeMain();
    else
        startLoop();
}

// One pass is a whole turn of the strip and ends on the picture it began with, so it can repeat,
// and the main tween can take over from where it left off without a visible jump. It goes on until
// onLoopUpdate limits the repeats.
void SlotWheelRotationRealisticBase::startLoop() {
    const double turn = double(strip_.size()) * pitch();
    const double seconds = speed_ > 0 ? double(strip_.size()) * wheel.icon_height() / speed_ : 1;
    tween_->remove();
    tweenLoop_ = eng::make<eng::Tween>(seconds);
    tweenLoop_->animate([this](double q) { setCursorRotation(q); }, cursor_, cursor_ + turn)
        .ease("linear")
        .repeat(0)
        .onUpdate([this] { onLoopUpdate(); })
        .onComplete([this] { resumeMain(); });
    eng::Context::current().clock().add(*this, tweenLoop_);
}

void SlotWheelRotationRealisticBase::onLoopUpdate() {
    if (state_ == _GOT_ANSWER_ && inStep() && tweenLoop_->repeatCount() != 1) tweenLoop_->setRepeatCount(1);
}

void SlotWheelRotationRealisticBase::resumeMain() {
    // The main tween's own distance lacks the extra run, so those pitches (30 - 12 = 18, say) are
    // added when drawing; otherwise the reel would jump back.
    if (forceSame_) fsbCorrection_ = offIcons_ - baseOffIcons_;
    state_ = _STOPPING_;
    eng::Context::current().clock().add(*this, tween_);
}

bool SlotWheelRotationRealisticBase::inStep() const {
    if (!waitFor_ || !waitFor_->rotation_handler()) return true;
    const int s = waitFor_->rotation_handler()->state();
    // A neighbour that has already ended this spin counts as in step.
    return s == _STOPPING_ || s == _READY_;
}

// Only stores the result; update_rotation writes it into the strip once the slots concerned are
// out of sight.
void SlotWheelRotationRealisticBase::setTarget(const std::vector<int>& ids) {
    pendingTarget_ = ids;
    targetAssigned_ = false;
}

void SlotWheelRotationRealisticBase::gotAnswer() {
    // An answer counts only in the main phase; before a spin or during the stop it changes
    // nothing.
    if (state_ == _MAIN_PHASE_) state_ = _GOT_ANSWER_;
}

bool SlotWheelRotationRealisticBase::canForceStop() const { return pointOfLoop_ == -1 || state_ >= _GOT_ANSWER_; }

void SlotWheelRotationRealisticBase::setCursorRotation(double q) {
    update_rotation(q);
    cursor_ = q;
}

std::vector<int> SlotWheelRotationRealisticBase::targetSlots() const { return slotsAt(offIcons_); }

// The symbols move down, so a longer way shows earlier slots: 33 pitches on a strip of 20 give 20
// - 13 = 7, and three rows show slots 7, 8 and 9.
std::vector<int> SlotWheelRotationRealisticBase::slotsAt(int offIcons) const {
    std::vector<int> slots;
    if (strip_.empty()) return slots;
    const auto L = static_cast<long long>(strip_.size());
    for (int k = 0; k < wheel.rows(); ++k) slots.push_back(wrap(L - offIcons % L + k, strip_.size()));
    return slots;
}

void SlotWheelRotationRealisticBase::update_rotation(double q) {
    if (strip_.empty()) return;
    const int P = pitch();
    const std::size_t L = strip_.size();
    const auto& icons = wheel.icons();
    const double d = q + double(fsbCorrection_) * P;
    // The whole pitches pick the slots and the rest shifts the cells. At pitch 100 and distance
    // 250, row 0 shows slot L - 2 at y 50 and the hidden cell shows slot L - 3 at y -50.
    const auto whole = static_cast<long long>(std::trunc(d / P));
    const long long m = -whole;
    const double r = d - double(P) * double(whole);
    auto show = [&](SlotItemBase& view, int index, double y) {
        const int id = strip_[std::size_t(index)];
        // An id outside the table, such as -1, leaves the cell's texture as it is.
        if (id >= 0 && id < int(icons.size())) view.setTexture(icons[std::size_t(id)]);
        view.setY(float(std::ceil(y)));
    };
    std::vector<int> drawn;
    auto& cells = wheel.img_icons();
    for (int k = 0; k < int(cells.size()); ++k) {
        const int index = wrap(m + k, L);
        drawn.push_back(index);
        show(cells[std::size_t(k)].image(), index, r + double(P) * k);
    }
    if (hidden_) {
        int index;
        double y;
        // A negative distance, as from an easing that first pulls back, opens the gap at the
        // bottom. With 3 rows, pitch 100 and distance -30, the hidden cell shows slot 3 at y 270.
        if (d >= 0) {
            index = wrap(m - 1, L);
            y = r - P;
        } else {
            index = wrap(m + static_cast<long long>(cells.size()), L);
            y = double(P) * double(cells.size()) - double(static_cast<long long>(-d) % P);
        }
        drawn.push_back(index);
        show(hidden_->image(), index, y);
    }
    // The target is written only while none of its slots is drawn, or a symbol would change in
    // view; until then each step tries again. With 3 rows, 4 slots are drawn and 3 wanted, so this
    // needs a strip of at least 7.
    if (pendingTarget_ && !targetAssigned_) {
        const auto slots = targetSlots();
        for (int s : slots)
            if (std::find(drawn.begin(), drawn.end(), s) != drawn.end()) return;
        writeTarget(slots);
    }
}

void SlotWheelRotationRealisticBase::writeTarget(const std::vector<int>& slots) {
    if (!pendingTarget_ || targetAssigned_) return;
    for (std::size_t k = 0; k < slots.size() && k < pendingTarget_->size(); ++k)
        strip_[std::size_t(slots[k])] = (*pendingTarget_)[k];
    targetAssigned_ = true;
}

void SlotWheelRotationRealisticBase::end_rotation() {
    // Nothing to end before the first spin.
    if (strip_.empty()) return;
    const int P = pitch();
    // Rounding up accepts a cursor just short of its place: at pitch 100, 1199.6 passes as 1200,
    // while 1150 throws.
    const double c = std::ceil(cursor_ + double(fsbCorrection_) * P);
    if (std::fmod(c, double(P)) != 0)
        throw std::logic_error("END_ROTATION 1 - rotation stopped in an invalid position,cursor: " +
                               std::to_string(static_cast<long long>(c)));
    finish(c);
}

void SlotWheelRotationRealisticBase::finish(double c) {
    dropTweens();
    const int P = pitch();
    const std::size_t L = strip_.size();
    const auto first = static_cast<long long>(-c / P);
    auto& cells = wheel.img_icons();
    for (int k = 0; k < int(cells.size()); ++k) cells[std::size_t(k)].setValue(strip_[std::size_t(wrap(first + k, L))]);
    if (hidden_) {
        wheel.removeChild(hidden_->imageRef().get());
        hidden_.reset();
    }
    strip_.clear();
    cursor_ = 0;
    fsbCorrection_ = 0;
    pendingTarget_.reset();
    // Set before the reel dispatches its end, so that a listener can call SetIcons for the next
    // spin from that event.
    state_ = _READY_;
    SlotWheelRotationBase::end_rotation();
}

void SlotWheelRotationRealisticBase::settle() {
    if (strip_.empty() || state_ < _MAIN_PHASE_) return;
    dropTweens();
    // The target is written first, in view or not, so that the drawing below shows it. The eased
    // distance plus the correction comes to `offIcons_` pitches, the place that targetSlots
    // reckons with.
    writeTarget(targetSlots());
    fsbCorrection_ = forceSame_ ? offIcons_ - baseOffIcons_ : 0;
    const double q = double((forceSame_ ? baseOffIcons_ : offIcons_) * pitch());
    setCursorRotation(q);
    finish(q + double(fsbCorrection_) * pitch());
}

void SlotWheelRotationRealisticBase::forceStop(double fraction) {
    if (!canForceStop()) throw std::logic_error("forceStop: can't do forceStop");
    if (strip_.empty() || state_ < _MAIN_PHASE_) return;
    dropTweens();
    const double seconds = forceSame_ ? baseDuration_ : double(duration_);
    if (forceSame_) {
        // Without the correction the stop shows the slots that the eased run alone reaches.
        fsbCorrection_ = 0;
        writeTarget(slotsAt(baseOffIcons_));
    }
    // The final stop: no extra run or loop follows it.
    forceHandled_ = true;
    state_ = _STOPPING_;
    tween_ = eng::make<eng::Tween>(seconds);
    tween_->animate([this](double q) { setCursorRotation(q); }, cursor_, double(baseCursorTarget_))
        .ease(transition_)
        .onComplete([this] { end_rotation(); });
    eng::Context::current().clock().add(*this, tween_);
    tween_->advance(fraction == -1 ? double(duration_) / 20 : fraction * seconds);
}

void SlotWheelRotationRealisticBase::dropTweens() {
    if (tween_) tween_->remove();
    if (tweenLoop_) tweenLoop_->remove();
}

} // namespace game
