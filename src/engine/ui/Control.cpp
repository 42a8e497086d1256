#include "engine/ui/Control.h"

#include <algorithm>

namespace eng {

void Control::resize(float width, float height) {
    width = std::max(0.f, width), height = std::max(0.f, height);
    if (explicitW_ == width && explicitH_ == height) return;
    explicitW_ = width, explicitH_ = height;
    w_ = width, h_ = height; // a measured side is measured again
    invalidate();
    invalidateLayout();
    sizeChanged();
}

void Control::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    enabledChanged();
    invalidate();
}

void Control::invalidateLayout() {
    dirty_ = true;
    if (!laying_) runLayout();
}

void Control::setMeasuredSize(float width, float height) {
    float w = explicitW_ > 0 ? explicitW_ : std::max(0.f, width);
    float h = explicitH_ > 0 ? explicitH_ : std::max(0.f, height);
    if (w == w_ && h == h_) return;
    w_ = w, h_ = h;
    invalidate();
    sizeChanged();
}

void Control::sizeChanged() {
    // A group that places this control places it again at once, so that what it reports is never stale.
    if (auto* group = dynamic_cast<Control*>(parent())) group->invalidateLayout();
}

void Control::runLayout() {
    // A layout may move, add or resize children; that is one change, not one for each of them.
    laying_ = true;
    layout();
    dirty_ = false;
    seen_.clear();
    for (const auto& child : children()) {
        Rect b = child->bounds();
        seen_.push_back({child.get(), b.width, b.height});
    }
    laying_ = false;
}

bool Control::childrenResized() const {
    const auto& kids = children();
    if (kids.size() != seen_.size()) return true;
    for (std::size_t i = 0; i < kids.size(); ++i) {
        if (kids[i].get() != seen_[i].node) return true;
        Rect b = kids[i]->bounds();
        if (b.width != seen_[i].width || b.height != seen_[i].height) return true;
    }
    return false;
}

void Control::refresh() {
    for (const auto& child : children())
        if (auto* c = dynamic_cast<Control*>(child.get())) c->refresh();
    if (dirty_ || childrenResized()) runLayout();
}

void Control::draw(Painter&, const Matrix&, float) {
    // Only this control's own children are looked at: a control within that lays itself out again
    // when it draws tells this one at once if its size changes, and walking the whole subtree on
    // every frame would cost more than the drawing.
    if (dirty_ || childrenResized()) runLayout();
}

Node* Control::hitTest(Point local) {
    Node* hit = Node::hitTest(local);
    return hit == this && !catchesTouches_ ? nullptr : hit;
}

} // namespace eng
