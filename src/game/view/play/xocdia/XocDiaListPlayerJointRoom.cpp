/*
 * Keeps the overflow players in a vector and mirrors it into a horizontal list that fills its
 * cells by index. Adding or removing an entry changes the vector first, then sets the row count
 * and reloads. Everything drawn hangs under one content node, so folding moves a single node.
 */
#include "game/view/play/xocdia/XocDiaListPlayerJointRoom.h"

#include "engine/display/Mask.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kStripHeaderH = 42, kStripListW = 275, kStripListH = 60, kStripGap = 3;
constexpr eng::Point kStripListAt{9, 44}, kStripArrowAt{262, 15};
} // namespace

XocDiaListPlayerJointRoom::XocDiaListPlayerJointRoom() {
    layoutContent_ = addChild<eng::Node>();
    auto background = layoutContent_->addChild<eng::Image>(getTexture("XDBgPlayerJoin"));
    background->setTouchable(false);
    iconUpDown_ = layoutContent_->addChild<eng::Image>(getTexture("XDNguoiVaoSauDown"));
    iconUpDown_->setPosition(kStripArrowAt);
    iconUpDown_->setTouchable(false);
    listView_ = layoutContent_->addChild<eng::List>(eng::Orientation::Horizontal);
    listView_->resize(kStripListW, kStripListH);
    listView_->setPosition(kStripListAt);
    listView_->setGap(kStripGap);
    listView_->setAlign(eng::Layout::Center);
    listView_->setRows<XocDiaItemListPlayerJoin>([this](XocDiaItemListPlayerJoin& cell, int i) {
        // The list blanks the label field of an entry before it is shown.
        XocDiaStripEntry shown = entries_[std::size_t(i)];
        shown.text.clear();
        cell.setup(shown);
    });
    // The button covers the top band of the strip; the background and arrow take no touches, so
    // taps there are left to it.
    header_ = layoutContent_->addChild<eng::Button>();
    header_->resize(kWidth, kStripHeaderH);
    header_->setName("btnStripHeader");
    header_->onTriggered([this] { toggle(); });
    // The clip stays where the strip is while the content slides under it.
    setMask(eng::Mask::rectangle({0, 0, kWidth, kHeight}));
}

// Duplicate ids are not checked: a player added twice gets two cells, and each removal takes one
// away.
void XocDiaListPlayerJointRoom::setItem(const XocDiaStripEntry& obj) {
    entries_.push_back(obj);
    listView_->setCount(int(entries_.size()));
    listView_->reload();
}

void XocDiaListPlayerJointRoom::removeItem(const XocDiaStripEntry& obj) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e.id == obj.id; });
    if (it == entries_.end()) return;
    entries_.erase(it);
    // The count has to shrink with the vector, because the row callback indexes the entries
    // without a range check.
    listView_->setCount(int(entries_.size()));
    listView_->reload();
}

void XocDiaListPlayerJointRoom::toggle() {
    ktUp_ = !ktUp_;
    iconUpDown_->setTexture(getTexture(ktUp_ ? "XDNguoiVaoSauDown" : "XDNguoiVaoSauUp"));
    // Folded, the content sits 65 lower in a clip 107 high, so its top 42 stay visible, exactly
    // the header's height.
    tween(*layoutContent_, kSlide).y(ktUp_ ? 0 : kFold);
}

} // namespace game
