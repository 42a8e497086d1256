/*
 * Moves a content group behind a mask by touch, wheel, tween or inertia, with mode_ telling which
 * of them has hold of it. pos_ changes only in moveContent, which places the content node at minus
 * that position and raises SCROLL. A touch waits in touchId_ until it passes the threshold and
 * drags; on release settle snaps to a page, springs back or starts a coast that step carries on. A
 * new touch and scrollTo both end the earlier motion through stopScrolling first.
 */
#include "engine/ui/ScrollContainer.h"

#include "engine/core/Context.h"
#include "engine/display/Mask.h"
#include "engine/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr float kDragThreshold = 8; // stage units a finger moves before a drag begins
constexpr float kFrictionPerFrame = 0.95f;
constexpr float kStopSpeed = 20;        // units per second under which inertia ends
constexpr float kFlickSpeed = 300;      // units per second over which a release turns the page
constexpr float kMovingSpeed = 100;     // a touch on an area faster than this only stops it
constexpr Millis kVelocityWindow = 100; // the moves that a release's speed is taken from
constexpr float kWheelStep = 60;
constexpr double kSpringSeconds = 0.3;

float component(Point p, int axis) { return axis == 0 ? p.x : p.y; }
void setComponent(Point& p, int axis, float v) { (axis == 0 ? p.x : p.y) = v; }

} // namespace

ScrollContainer::ScrollContainer(Layout layout, Axes axes) : content_(make<LayoutGroup>(layout)), axes_(axes) {
    setCatchesTouches(true);
    // Node's own addChild is named because the one of this class would put content_ into itself.
    Node::addChild(content_);
    listen(*this, events::TOUCH, &ScrollContainer::onTouchEvent);
    listen(*this, events::WHEEL, &ScrollContainer::onWheel);
    onEnterFrame([this](double s) { step(s); });
    framesWhen([this] { return mode_ == Mode::Coasting; });
}

// --------------------------------------------------------------------- geometry

Point ScrollContainer::contentExtent() const {
    Point c = content_->contentSize();
    return {std::max(c.x, boxWidth()), std::max(c.y, boxHeight())};
}

// An axis that does not scroll gets 0, so clamped pins it there; no component is negative, as
// std::clamp needs.
Point ScrollContainer::maxScroll() const {
    Point e = contentExtent();
    return {scrolls(0) ? std::max(0.f, e.x - boxWidth()) : 0, scrolls(1) ? std::max(0.f, e.y - boxHeight()) : 0};
}

Point ScrollContainer::clamped(Point p) const {
    Point m = maxScroll();
    return {std::clamp(p.x, 0.f, m.x), std::clamp(p.y, 0.f, m.y)};
}

void ScrollContainer::layout() {
    const float w = boxWidth(), h = boxHeight();
    // A 0 leaves that side unbounded, so the content can grow past the viewport; with pages on,
    // both sides get the box's size.
    content_->setLayoutBox(scrolls(0) && !paging_ ? 0 : w, scrolls(1) && !paging_ ? 0 : h);
    if (explicitWidth() <= 0 || explicitHeight() <= 0) {
        Point c = content_->contentSize();
        setMeasuredSize(c.x, c.y);
    }
    setMask(Mask::rectangle({0, 0, boxWidth(), boxHeight()}));
    // When idle, content that shrank pulls the position back into range. In other modes it is not
    // clamped here, so a pull past an end survives a layout.
    if (mode_ == Mode::Idle)
        moveContent(clamped(pos_));
    else
        content_->Node::setPosition(-pos_.x, -pos_.y);
    seenContent_ = content_->contentSize();
}

bool ScrollContainer::childrenResized() const {
    return children().size() != 1 || content_->contentSize() != seenContent_;
}

// pos_ is stored before scrolled() and SCROLL run, so both see the new position. An unchanged
// position still places the node but raises nothing.
void ScrollContainer::moveContent(Point p) {
    content_->Node::setPosition(-p.x, -p.y);
    if (p == pos_) return;
    pos_ = p;
    scrolled();
    dispatch(events::SCROLL);
}

// A drag computes its position from posStart_, so that has to shift too; otherwise the finger's
// next move would undo the shift.
void ScrollContainer::shiftBy(Point delta) {
    if (delta == Point{}) return;
    posStart_ = posStart_ + delta;
    moveContent(pos_ + delta);
}

// --------------------------------------------------------------------- moving from code

void ScrollContainer::stopScrolling() {
    if (animation_) animation_->remove(), animation_ = {};
    vel_ = {};
    if (mode_ != Mode::Dragging) mode_ = Mode::Idle;
}

void ScrollContainer::scrollTo(Point position, double seconds) {
    stopScrolling();
    Point target = clamped(position);
    if (seconds <= 0) return moveContent(target);
    animateTo(target, seconds);
}

void ScrollContainer::scrollToEnd(double seconds) {
    Point m = maxScroll();
    scrollTo(axes_ == Horizontal ? Point{m.x, pos_.y} : Point{pos_.x, m.y}, seconds);
}

void ScrollContainer::animateTo(Point target, double seconds) {
    if (animation_) animation_->remove();
    const Point from = pos_;
    mode_ = Mode::Animating;
    Tween& t =
        tweenValue(0, 1, seconds, [this, from, target](double k) { moveContent(from + (target - from) * float(k)); });
    t.onComplete([this] {
        animation_ = {};
        if (mode_ == Mode::Animating) mode_ = Mode::Idle;
    });
    animation_ = Ref<Tween>(&t);
}

void ScrollContainer::setPaging(bool on) {
    paging_ = on;
    invalidateLayout();
}

int ScrollContainer::pageCount() const {
    const int a = pageAxis();
    const float view = viewSize(a);
    if (view <= 0) return 1;
    // The small allowance keeps rounding from adding an empty page: an extent of 800.2 over a view
    // of 400 gives 2.0005, less 0.001, so 2 pages, while 1000 gives 2.5 and so 3.
    return std::max(1, int(std::ceil(component(contentExtent(), a) / view - 0.001f)));
}

int ScrollContainer::pageIndex() const {
    const int a = pageAxis();
    const float view = viewSize(a), pos = component(pos_, a);
    if (view <= 0) return 0;
    // The last page can be shorter than the view, so the end counts as that page: an extent of 900
    // with a view of 400 ends at 500, which is 1.25 pages and would round to page 1 instead of 2.
    if (pos >= component(maxScroll(), a) - 0.5f) return pageCount() - 1;
    return std::clamp(int(std::lround(pos / view)), 0, pageCount() - 1);
}

void ScrollContainer::scrollToPage(int page, double seconds) {
    const int a = pageAxis();
    Point target = pos_;
    setComponent(target, a, float(std::clamp(page, 0, pageCount() - 1)) * viewSize(a));
    scrollTo(target, seconds);
}

// With a view of 400, position 500 is 1.25 pages: at rest that gives page 1, at 350 units per
// second page 2, at -350 page 1. The 0.001 counts a position a hair short of a page as on it, so a
// flick from there turns a whole page.
int ScrollContainer::pageNear(float pos, float velocity) const {
    const float at = pos / std::max(1.f, viewSize(pageAxis()));
    int page = int(std::lround(at));
    if (velocity > kFlickSpeed) page = int(std::floor(at + 0.001f)) + 1;
    if (velocity < -kFlickSpeed) page = int(std::ceil(at - 0.001f)) - 1;
    return std::clamp(page, 0, pageCount() - 1);
}

// --------------------------------------------------------------------- touch

void ScrollContainer::onStageChange(bool entered) {
    if (entered) {
        // The release is heard on the stage, so a finger lifted outside the area still ends the
        // drag.
        if (Stage* s = stage()) listen(*s, events::POINTER_RELEASE, &ScrollContainer::onPointerRelease);
        return;
    }
    touchId_ = -1;
    // stopScrolling leaves a drag's mode alone, so it is reset first. No release will follow here,
    // so the position is clamped at once instead of springing back.
    if (mode_ == Mode::Dragging) mode_ = Mode::Idle;
    stopScrolling();
    moveContent(clamped(pos_));
}

void ScrollContainer::onTouchEvent(const Event& e) {
    const Touch& t = *e.touch;
    if (!enabled()) return;
    if (t.phase == TouchPhase::Began && touchId_ < 0) {
        // Read before stopScrolling, which clears both the speed and the mode.
        const bool moving = (mode_ == Mode::Coasting && vel_.length() > kMovingSpeed) || mode_ == Mode::Animating;
        stopScrolling();
        touchId_ = t.id;
        touchStart_ = t.location(this);
        posStart_ = pos_;
        samples_.clear();
        if (moving) beginDrag(t.id);
        return;
    }
    if (t.phase != TouchPhase::Moved || t.id != touchId_) return;
    const Point at = t.location(this);
    if (mode_ != Mode::Dragging) {
        const Point d = t.global - t.startGlobal;
        const float along = axes_ == Both ? d.length() : std::abs(component(d, pageAxis()));
        const float across = axes_ == Both ? 0 : std::abs(component(d, 1 - pageAxis()));
        if (along < kDragThreshold || along < across) return;
        // The drag counts from here and not from the press, so the content does not jump by the
        // threshold.
        touchStart_ = at;
        posStart_ = pos_;
        beginDrag(t.id);
    }
    // A drag is this area's alone: an area around it must not drag too.
    e.stopPropagation();
    Point want = posStart_ - (at - touchStart_);
    const Point m = maxScroll();
    for (int a = 0; a < 2; ++a) {
        float v = scrolls(a) ? component(want, a) : component(pos_, a);
        const float hi = component(m, a);
        // Past an end the pull counts by half: with a maximum of 600, a wish for 660 gives 630 and
        // one for -40 gives -20.
        if (!elastic_)
            v = std::clamp(v, 0.f, hi);
        else if (v < 0)
            v /= 2;
        else if (v > hi)
            v = hi + (v - hi) / 2;
        setComponent(want, a, v);
    }
    moveContent(want);
    const Millis now = Context::current().clock().now();
    samples_.push_back({now, pos_});
    while (samples_.size() > 2 && samples_.front().at < now - kVelocityWindow) samples_.pop_front();
}

void ScrollContainer::beginDrag(int touchId) {
    mode_ = Mode::Dragging;
    samples_.clear();
    samples_.push_back({Context::current().clock().now(), pos_});
    if (Stage* s = stage()) s->claimTouch(touchId, *this);
}

void ScrollContainer::onPointerRelease(const Event& e) {
    if (touchId_ < 0 || e.view()["id"].i32(-1) != touchId_) return;
    endDrag();
}

void ScrollContainer::endDrag() {
    touchId_ = -1;
    if (mode_ != Mode::Dragging) {
        // A touch that stopped the area between two pages lets it settle on one.
        if (paging_ && mode_ == Mode::Idle) settle({});
        return;
    }
    mode_ = Mode::Idle;
    settle(velocity());
}

// The speed is that of the scroll position over the last 100 ms: 30 units in 60 ms make 500 units
// per second, enough for a flick. Equal times give no speed, which avoids a division by zero.
Point ScrollContainer::velocity() const {
    if (samples_.size() < 2) return {};
    const Millis now = Context::current().clock().now();
    const Sample& last = samples_.back();
    if (now - last.at > kVelocityWindow / 2) return {}; // the finger rested before it lifted
    const Sample* first = &samples_.front();
    for (const auto& s : samples_)
        if (s.at >= now - kVelocityWindow) {
            first = &s;
            break;
        }
    if (last.at <= first->at) return {};
    return (last.pos - first->pos) * (1000.f / float(last.at - first->at));
}

void ScrollContainer::settle(Point velocity) {
    Point target = clamped(pos_);
    if (paging_) {
        const int a = pageAxis();
        const int page = pageNear(component(pos_, a), component(velocity, a));
        setComponent(target, a, std::min(float(page) * viewSize(a), component(maxScroll(), a)));
        if (!(target == pos_)) animateTo(target, kSnapSeconds);
        return;
    }
    // Being past an end outweighs the speed: the area springs back and does not coast.
    if (!(target == pos_)) return animateTo(target, kSpringSeconds);
    vel_ = {scrolls(0) ? velocity.x : 0, scrolls(1) ? velocity.y : 0};
    if (vel_.length() > kStopSpeed) mode_ = Mode::Coasting;
}

void ScrollContainer::step(double seconds) {
    if (mode_ != Mode::Coasting) return;
    Point next = pos_ + vel_ * float(seconds);
    // Raising the friction to the elapsed frames makes the slowdown independent of the frame rate:
    // 1/30 s gives 0.95 squared, 0.9025, as two steps of 1/60 s do.
    vel_ = vel_ * std::pow(kFrictionPerFrame, float(seconds * 60));
    Point inside = clamped(next);
    if (!(inside == next)) vel_ = {}; // it runs into an end and stops there
    moveContent(inside);
    if (vel_.length() < kStopSpeed) vel_ = {}, mode_ = Mode::Idle;
}

void ScrollContainer::onWheel(const Event& e) {
    if (!enabled() || mode_ == Mode::Dragging) return;
    const JsonView v = e.view();
    const float dx = float(v["dx"].num()), dy = float(v["dy"].num());
    const int a = pageAxis();
    // A wheel turns along the area's axis; a sideways area takes the plain wheel too. An area
    // that scrolls both ways takes each wheel along its own axis.
    const float steps = a == 0 && dx == 0 ? dy : a == 0 ? dx : dy;
    if (steps == 0) return;
    const Point before = pos_;
    if (axes_ == Both && !paging_) {
        scrollTo(pos_ - Point{dx, dy} * kWheelStep);
    } else if (paging_) {
        const int page = pageIndex() - (steps > 0 ? 1 : -1);
        if (page < 0 || page >= pageCount()) return;
        scrollToPage(page);
    } else {
        Point target = pos_;
        setComponent(target, a, component(pos_, a) - steps * kWheelStep);
        scrollTo(target);
    }
    // A wheel that moved nothing, as at an end, passes on, so an area around this one can scroll.
    if (!(before == pos_) || mode_ == Mode::Animating) e.stopPropagation();
}

} // namespace eng
