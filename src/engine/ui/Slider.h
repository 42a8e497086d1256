#pragma once

#include "engine/ui/Button.h"

namespace eng {

/// A value between a minimum and a maximum, chosen by dragging the thumb along the track; a touch
/// on the track beside the thumb moves it by a page. Values snap to the minimum plus a whole number
/// of steps, except at the two ends. CHANGE is raised when the value changes, and only then,
/// whether by a finger or from code. A vertical slider has its minimum at the bottom. The track is
/// stretched along the box and the thumb travels within it.
///
///     slider = addChild<Slider>(Orientation::Horizontal, picture("XDBgThanhKeo"),
///                               make<Button>(picture("XDBtnKeoCanCua")));
///     slider->resize(335, 34);
///     slider->setStep(2), slider->setPage(4);
class Slider : public Control {
public:
    explicit Slider(Orientation orientation = Orientation::Horizontal, Ref<Node> track = {}, Ref<Button> thumb = {});

    [[nodiscard]] double value() const { return value_; }
    [[nodiscard]] double minimum() const { return min_; }
    [[nodiscard]] double maximum() const { return max_; }
    /// Sets the value, snapped and kept within the range.
    void setValue(double value);
    /// Sets the range and keeps the value within it.
    void setRange(double minimum, double maximum);
    /// 0 lets every value through.
    void setStep(double step);
    void setPage(double page) { page_ = page; }
    [[nodiscard]] double step() const { return step_; }
    [[nodiscard]] double page() const { return page_; }

    [[nodiscard]] Button& thumb() { return *thumb_; }
    [[nodiscard]] Node* track() const { return track_.get(); }

protected:
    void layout() override;

private:
    void onTouchEvent(const Event& e);
    [[nodiscard]] double snapped(double v) const;
    /// The value at a point of the slider's space, with the thumb's centre there.
    [[nodiscard]] double valueAt(Point local) const;
    [[nodiscard]] float travel() const;

    Orientation orientation_;
    Ref<Node> track_;
    Ref<Button> thumb_;
    double min_ = 0, max_ = 1, value_ = 0, step_ = 0, page_ = 0;
    int touchId_ = -1;
    bool draggingThumb_ = false;
    Point grab_; // where on the thumb the finger holds it, from its centre
};

} // namespace eng
