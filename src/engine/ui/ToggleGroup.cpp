#include "engine/ui/ToggleGroup.h"

#include "engine/display/Node.h"
#include "engine/ui/ToggleButton.h"

namespace eng {

void ToggleGroup::prune() const {
    std::erase_if(items_, [](const WeakRef<ToggleButton>& w) { return !w; });
}

void ToggleGroup::add(ToggleButton& item) {
    if (indexOf(item) >= 0) return;
    if (ToggleGroup* old = item.group_.get()) old->remove(item);
    items_.emplace_back(&item);
    item.group_ = WeakRef<ToggleGroup>(this);
    item.addListener(*this, events::CHANGE, [this, &item](const Event&) { itemChanged(item); });
    if (item.selected() || (required_ && !selected_)) select(&item);
}

void ToggleGroup::remove(ToggleButton& item) {
    int i = indexOf(item);
    if (i < 0) return;
    items_.erase(items_.begin() + i);
    item.group_ = {};
    item.removeListeners(*this);
    if (selected_.get() == &item) {
        selected_ = {};
        dispatch(events::CHANGE);
    }
}

void ToggleGroup::removeAll() {
    prune();
    auto items = items_;
    for (auto& w : items)
        if (ToggleButton* b = w.get()) b->group_ = {}, b->removeListeners(*this);
    items_.clear();
    if (selected_) {
        selected_ = {};
        dispatch(events::CHANGE);
    }
}

int ToggleGroup::size() const {
    prune();
    return int(items_.size());
}

ToggleButton* ToggleGroup::itemAt(int index) const {
    prune();
    return index >= 0 && index < int(items_.size()) ? items_[std::size_t(index)].get() : nullptr;
}

int ToggleGroup::indexOf(const ToggleButton& item) const {
    prune();
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == &item) return int(i);
    return -1;
}

int ToggleGroup::selectedIndex() const {
    ToggleButton* s = selected_.get();
    return s ? indexOf(*s) : -1;
}

void ToggleGroup::setSelectedIndex(int index) { select(itemAt(index)); }

void ToggleGroup::setRequiresSelection(bool on) {
    required_ = on;
    if (required_ && !selected_) select(itemAt(0));
}

void ToggleGroup::select(ToggleButton* item) {
    ToggleButton* old = selected_.get();
    if (old == item) {
        if (item && !item->selected()) {
            changing_ = true;
            item->setSelected(true);
            changing_ = false;
        }
        return;
    }
    selected_ = WeakRef<ToggleButton>(item);
    changing_ = true;
    if (old) old->setSelected(false);
    if (item) item->setSelected(true);
    changing_ = false;
    dispatch(events::CHANGE);
}

void ToggleGroup::chosen(ToggleButton& item) {
    if (selected_.get() != &item)
        select(&item);
    else if (!required_)
        select(nullptr);
}

void ToggleGroup::itemChanged(ToggleButton& item) {
    if (changing_) return;
    if (item.selected())
        select(&item);
    else if (selected_.get() == &item)
        required_ ? select(&item) : select(nullptr);
}

} // namespace eng
