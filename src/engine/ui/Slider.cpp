/*
 * Turns touches on a track and thumb into a value and places the thumb from that value. Touches
 * and setters alike go through setValue, which snaps, drops an unchanged value, and otherwise asks
 * for a layout and raises CHANGE. layout maps the value to a thumb position and valueAt maps a
 * point back, both over the same travel, so the two must stay inverse to each other.
 */
#include "engine/ui/Slider.h"

#include "engine/display/Touch.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace eng {

Slider::Slider(Orientation orientation, Ref<Node> track, Ref<Button> thumb)
    : orientation_(orientation), track_(std::move(track)), thumb_(thumb ? std::move(thumb) : make<Button>()) {
    setCatchesTouches(true);
    if (track_) {
        track_->setTouchable(false);
        Node::addChild(track_);
    }
    if (thumb_->boxWidth() <= 0 || thumb_->boxHeight() <= 0) thumb_->resize(30, 30);
    Node::addChild(Ref<Node>(thumb_));
    listen(*this, events::TOUCH, &Slider::onTouchEvent);
}

void Slider::setRange(double minimum, double maximum) {
    min_ = minimum, max_ = std::max(minimum, maximum);
    setValue(value_);
    // The thumb's place depends on the range too, so a layout is needed even when the value stays
    // and setValue returns early.
    invalidateLayout();
}

void Slider::setStep(double step) {
    step_ = std::max(0.0, step);
    setValue(value_);
}

// In a range of 0 to 10 with step 4, 7 is 1.75 steps and becomes 8, while 10 stays although it is
// no whole step. With step 6, 9.5 rounds up to 12 and is cut to 10. A value that is not finite
// becomes the minimum.
double Slider::snapped(double v) const {
    if (!std::isfinite(v)) v = min_;
    v = std::clamp(v, min_, max_);
    if (step_ > 0 && v > min_ && v < max_) v = std::min(max_, min_ + std::round((v - min_) / step_) * step_);
    return v;
}

void Slider::setValue(double value) {
    double v = snapped(value);
    if (v == value_) return;
    value_ = v;
    invalidateLayout();
    dispatch(events::CHANGE);
}

float Slider::travel() const {
    return orientation_ == Orientation::Horizontal ? std::max(0.f, boxWidth() - thumb_->boxWidth())
                                                   : std::max(0.f, boxHeight() - thumb_->boxHeight());
}

void Slider::layout() {
    const Rect tb = track_ ? track_->bounds() : Rect{};
    const bool across = orientation_ == Orientation::Horizontal;
    setMeasuredSize(across ? std::max(tb.width, thumb_->boxWidth() * 4) : std::max(tb.width, thumb_->boxWidth()),
                    across ? std::max(tb.height, thumb_->boxHeight()) : std::max(tb.height, thumb_->boxHeight() * 4));
    const float w = boxWidth(), h = boxHeight();
    if (track_) {
        // The track keeps its thickness and runs the whole length.
        if (across)
            stretchTo(*track_, w, tb.height);
        else
            stretchTo(*track_, tb.width, h);
        const Rect now = track_->bounds();
        placeAt(*track_, across ? Point{0, (h - now.height) / 2} : Point{(w - now.width) / 2, 0});
    }
    const double span = max_ - min_;
    const float ratio = span > 0 ? float((value_ - min_) / span) : 0;
    const float tw = thumb_->boxWidth(), th = thumb_->boxHeight();
    // The vertical ratio is turned round because y grows downwards and the minimum lies at the
    // bottom.
    thumb_->setPosition(across ? ratio * travel() : (w - tw) / 2, across ? (h - th) / 2 : (1 - ratio) * travel());
}

double Slider::valueAt(Point local) const {
    const float t = travel();
    // A thumb that fills the box has no travel, and the division below would fail.
    if (t <= 0) return min_;
    const bool across = orientation_ == Orientation::Horizontal;
    const float centre = across ? local.x - grab_.x : local.y - grab_.y;
    const float half = across ? thumb_->boxWidth() / 2 : thumb_->boxHeight() / 2;
    // A box 330 wide with a thumb of 30 has a travel of 300, so a centre at 165 gives (165 - 15) /
    // 300, half the range.
    float ratio = std::clamp((centre - half) / t, 0.f, 1.f);
    if (!across) ratio = 1 - ratio;
    return min_ + double(ratio) * (max_ - min_);
}

void Slider::onTouchEvent(const Event& e) {
    const Touch& t = *e.touch;
    if (!enabled()) return;
    const Point at = t.location(this);
    const Point centre{thumb_->x() + thumb_->boxWidth() / 2, thumb_->y() + thumb_->boxHeight() / 2};
    switch (t.phase) {
    case TouchPhase::Began:
        if (touchId_ >= 0) return;
        touchId_ = t.id;
        // Without a page size, a touch on the track brings the thumb there and drags it on; with
        // one, it only moves the value by a page.
        draggingThumb_ = thumb_->contains(t.target) || page_ <= 0;
        if (thumb_->contains(t.target)) {
            grab_ = at - centre; // held where it was taken: a touch alone changes nothing
        } else if (draggingThumb_) {
            grab_ = {};
            setValue(valueAt(at));
        } else {
            const bool beyond = orientation_ == Orientation::Horizontal ? at.x > centre.x : at.y < centre.y;
            setValue(value_ + (beyond ? page_ : -page_));
        }
        break;
    case TouchPhase::Moved:
        if (t.id != touchId_ || !draggingThumb_) return;
        // The drag is the slider's: a scroll area around it must not take it over.
        e.stopPropagation();
        setValue(valueAt(at));
        break;
    case TouchPhase::Ended:
        if (t.id == touchId_) touchId_ = -1, draggingThumb_ = false;
        break;
    default:
        break;
    }
}

} // namespace eng
