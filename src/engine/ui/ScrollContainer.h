#pragma once

#include "engine/core/Tween.h"
#include "engine/ui/LayoutGroup.h"

#include <deque>

namespace eng {

namespace events {
/// Raised on a scroll area whenever its position changes.
inline constexpr std::string_view SCROLL = "scroll";
} // namespace events

/// A clipped view onto content that may be larger, which a finger drags with inertia and the mouse
/// wheel moves. Children added to it go into its content, which its layout places; a side that
/// scrolls lays out unbounded unless pages are on, when tiles fill pages of the viewport's size
/// and a release snaps to the nearest page, or the next one after a flick. A drag past the
/// threshold takes the touch over, so the child that it began on sees it cancelled and does not
/// tap; a touch that stops a moving area does not tap either. Dragged past an end it gives way
/// by half and springs back. It raises SCROLL as it moves.
///
///     auto grid = addChild<ScrollContainer>(Layout::tiledRows(10).align(Layout::Center, Layout::Center),
///                                           ScrollContainer::Horizontal);
///     grid->resize(840, 310);
///     grid->setPaging(true);
///     for (auto level : levels) grid->addChild<ButtonTable>("money", level);
///     if (min > 5) grid->scrollToPage(1, 0);
class ScrollContainer : public Control {
public:
    enum Axes : std::uint8_t { Vertical, Horizontal, Both };

    explicit ScrollContainer(Layout layout = {}, Axes axes = Vertical);

    // Children go into the content.
    template <class T, class... Args>
    Ref<T> addChild(Args&&... args) {
        return content_->addChild<T>(std::forward<Args>(args)...);
    }
    Ref<Node> addChild(Ref<Node> child) { return content_->addChild(std::move(child)); }
    Ref<Node> addChildAt(Ref<Node> child, int index) { return content_->addChildAt(std::move(child), index); }
    bool removeChild(Node* child) { return content_->removeChild(child); }
    void removeChildren() { content_->removeChildren(); }
    [[nodiscard]] int numChildren() const { return content_->numChildren(); }
    [[nodiscard]] Node* childAt(int index) const { return content_->childAt(index); }
    [[nodiscard]] LayoutGroup& content() { return *content_; }
    void setLayout(Layout layout) { content_->setLayout(layout); }

    [[nodiscard]] Axes axes() const { return axes_; }
    [[nodiscard]] Point scrollPosition() const { return pos_; }
    [[nodiscard]] float scrollX() const { return pos_.x; }
    [[nodiscard]] float scrollY() const { return pos_.y; }
    [[nodiscard]] Point maxScroll() const;
    /// Moves to a position, clamped to the content, at once or over `seconds`.
    void scrollTo(Point position, double seconds = 0);
    void scrollToStart(double seconds = 0) { scrollTo({0, 0}, seconds); }
    /// To the bottom, or the right end of an area that scrolls only sideways.
    void scrollToEnd(double seconds = 0);
    /// Stops a drag's inertia or an animated scroll where it is.
    void stopScrolling();
    /// Whether a finger drags it or it still moves.
    [[nodiscard]] bool isScrolling() const { return mode_ != Mode::Idle; }

    void setPaging(bool on);
    [[nodiscard]] bool paging() const { return paging_; }
    /// Pages are the viewport's size along the axis that scrolls (sideways for both).
    [[nodiscard]] int pageCount() const;
    [[nodiscard]] int pageIndex() const;
    void scrollToPage(int page, double seconds = kSnapSeconds);

    /// Whether a drag may pull the content past its ends.
    void setElastic(bool on) { elastic_ = on; }

    static constexpr double kSnapSeconds = 0.3;

protected:
    /// The size of the content: what the layout covers, at least the viewport.
    [[nodiscard]] virtual Point contentExtent() const;
    /// Runs after the position has changed.
    virtual void scrolled() {}
    /// Moves the position by `delta` together with the finger that drags it, for content that grew
    /// or shrank before what is in sight: what the player sees stays where it is.
    void shiftBy(Point delta);
    void layout() override;
    /// The layout reads the content's measured size alone, and the content lays its own children
    /// out, so only that size is looked at: not the bounds of everything scrolled.
    [[nodiscard]] bool childrenResized() const override;
    void onStageChange(bool entered) override;

private:
    enum class Mode : std::uint8_t { Idle, Dragging, Coasting, Animating };
    struct Sample {
        Millis at;
        Point pos;
    };
    void onTouchEvent(const Event& e);
    void onPointerRelease(const Event& e);
    void onWheel(const Event& e);
    void step(double seconds);
    void beginDrag(int touchId);
    void endDrag();
    void settle(Point velocity);
    void moveContent(Point p);
    void animateTo(Point target, double seconds);
    [[nodiscard]] Point clamped(Point p) const;
    [[nodiscard]] Point velocity() const;
    [[nodiscard]] int pageAxis() const { return axes_ == Vertical ? 1 : 0; }
    [[nodiscard]] bool scrolls(int axis) const { return axis == 0 ? axes_ != Vertical : axes_ != Horizontal; }
    [[nodiscard]] float viewSize(int axis) const { return axis == 0 ? boxWidth() : boxHeight(); }
    [[nodiscard]] int pageNear(float pos, float velocity) const;

    Ref<LayoutGroup> content_;
    Point seenContent_{-1, -1}; // the content's size at the last layout
    Axes axes_;
    Point pos_, vel_;
    Mode mode_ = Mode::Idle;
    int touchId_ = -1;
    Point touchStart_, posStart_;
    std::deque<Sample> samples_;
    Ref<Tween> animation_;
    bool paging_ = false, elastic_ = true;
};

} // namespace eng
