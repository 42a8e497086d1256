#pragma once

#include "engine/display/Node.h"

#include <cstdint>
#include <vector>

namespace eng {

enum class Orientation : std::uint8_t { Horizontal, Vertical };

/// The base of the controls: a node with a box of its own that it lays its parts out in. A side of
/// the box left at 0 is measured from the content. The layout runs at once when the control
/// changes through its own setters or its children change, again before drawing when a child has
/// changed size meanwhile, and on `refresh()` for a caller that needs the result straight away.
class Control : public Node {
public:
    /// Sets the box; a side of 0 is measured from the content. The node's scale stays as it is.
    void resize(float width, float height);
    /// The box as laid out: the explicit size, or the measured one.
    [[nodiscard]] float boxWidth() const { return w_; }
    [[nodiscard]] float boxHeight() const { return h_; }
    [[nodiscard]] float explicitWidth() const { return explicitW_; }
    [[nodiscard]] float explicitHeight() const { return explicitH_; }

    /// A disabled control is still hit by touches, so that nothing under it hears them, but ignores them.
    void setEnabled(bool on);
    [[nodiscard]] bool enabled() const { return enabled_; }

    /// Lays the control and the controls within it out now, if anything has changed.
    void refresh();

protected:
    /// Places the parts in the box; may measure the content with `setMeasuredSize`.
    virtual void layout() {}
    /// Marks the layout as out of date and, unless a layout is running, lays out at once.
    void invalidateLayout();
    /// The size of a side that has no explicit size.
    void setMeasuredSize(float width, float height);
    virtual void enabledChanged() {}
    /// Whether a touch on the box itself, where no child is, lands on the control (a button, a
    /// scroll area); a plain group lets it through.
    void setCatchesTouches(bool on) { catchesTouches_ = on; }

    /// Whether a child has changed size since the last layout, looked at before each drawing: the
    /// children's bounds against those seen at the last layout. A control whose layout reads less of
    /// its children may look at less.
    [[nodiscard]] virtual bool childrenResized() const;

    void draw(Painter& painter, const Matrix& m, float alpha) override;
    [[nodiscard]] Rect contentBounds() const override { return {0, 0, w_, h_}; }
    [[nodiscard]] bool hasContent() const override { return w_ > 0 || h_ > 0; }
    Node* hitTest(Point local) override;
    void childrenChanged() override { invalidateLayout(); }

private:
    struct Seen {
        const Node* node;
        float width, height;
    };
    void runLayout();
    void sizeChanged();

    float w_ = 0, h_ = 0, explicitW_ = 0, explicitH_ = 0;
    bool enabled_ = true, catchesTouches_ = false, dirty_ = true, laying_ = false;
    std::vector<Seen> seen_; // the children's sizes at the last layout
};

} // namespace eng
