#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Layout.h"

namespace eng {

/// A control that places its children by a `Layout` in its box. Without an explicit size the box is
/// measured from what the children cover, padding included.
///
///     auto bar = addChild<LayoutGroup>(Layout::row(8).align(Align::End, Align::End));
///     bar->resize(1130, 60);
///     bar->addChild(Ref<Node>(btnPlay));
class LayoutGroup : public Control {
public:
    explicit LayoutGroup(Layout layout = {});

    [[nodiscard]] const Layout& layoutRule() const { return layout_; }
    void setLayout(Layout layout);
    /// What the children cover, padding included; it may exceed an explicit box.
    [[nodiscard]] Point contentSize() const { return content_; }
    /// The box that alignment and paging use when a side has no explicit size (a scroll area's
    /// viewport); 0 leaves that side unbounded.
    void setLayoutBox(float width, float height);

protected:
    void layout() override;

private:
    Layout layout_;
    Point content_;
    float boxW_ = 0, boxH_ = 0;
};

} // namespace eng
