/*
 * Arranges a control's children by its Layout and reports the extent that comes back as its
 * measured size.
 */
#include "engine/ui/LayoutGroup.h"

#include <vector>

namespace eng {

LayoutGroup::LayoutGroup(Layout layout) : layout_(layout) {}

void LayoutGroup::setLayout(Layout layout) {
    layout_ = layout;
    invalidateLayout();
}

void LayoutGroup::setLayoutBox(float width, float height) {
    if (boxW_ == width && boxH_ == height) return;
    boxW_ = width, boxH_ = height;
    invalidateLayout();
}

void LayoutGroup::layout() {
    std::vector<Node*> items;
    items.reserve(children().size());
    for (const auto& c : children()) items.push_back(c.get());
    // Each side is chosen separately, so a fixed width can go with a height taken from the
    // content.
    float w = explicitWidth() > 0 ? explicitWidth() : boxW_;
    float h = explicitHeight() > 0 ? explicitHeight() : boxH_;
    content_ = layout_.arrange(items, w, h);
    setMeasuredSize(content_.x, content_.y);
}

} // namespace eng
