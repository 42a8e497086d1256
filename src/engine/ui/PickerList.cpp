/*
 * Shows the chosen item on a button and builds a temporary popup on the stage for choosing
 * another: a catcher over the whole stage, then a panel with the list. open() makes the popup and
 * close() drops it together with the list and the row index. Row views are reused while the list
 * scrolls, so a tap looks up its item in rowIndex_, which each bind brings up to date.
 */
#include "engine/ui/PickerList.h"

#include "engine/display/Stage.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

/// Covers the stage under an open list, so that a tap beside the list closes it and reaches nothing.
class Catcher : public Control {
public:
    explicit Catcher(std::function<void()> onTouch) {
        setCatchesTouches(true);
        this->onTouch([fn = std::move(onTouch)](const Touch& t) {
            if (t.phase == TouchPhase::Began) fn();
        });
    }
};

} // namespace

PickerList::PickerList(Ref<Button> button) : button_(button ? std::move(button) : make<Button>()) {
    Node::addChild(Ref<Node>(button_));
    button_->onTriggered([this] { isOpen() ? close() : open(); });
    rowFactory_ = [] { return make<Button>(); };
}

void PickerList::setItems(std::vector<std::string> items) {
    items_ = std::move(items);
    // The choice is kept by position, not by text: index 2 stays chosen while it exists, whatever
    // item is there now, and no CHANGE is raised.
    if (selected_ >= int(items_.size())) selected_ = -1, dispatch(events::CHANGE);
    if (list_) list_->setCount(int(items_.size()));
    showChoice();
}

void PickerList::setPrompt(std::string prompt) {
    prompt_ = std::move(prompt);
    showChoice();
}

void PickerList::setSelectedIndex(int index) {
    // Made -1 before the comparison, so that repeated invalid indices raise CHANGE at most once.
    if (index < 0 || index >= int(items_.size())) index = -1;
    if (index == selected_) return;
    selected_ = index;
    showChoice();
    // The same count binds the shown rows again, which moves the selected look to the new row.
    if (list_) list_->setCount(int(items_.size()));
    dispatch(events::CHANGE);
}

std::string PickerList::selectedItem() const { return selected_ >= 0 ? items_[std::size_t(selected_)] : std::string(); }

void PickerList::setRowFactory(RowFactory factory) { rowFactory_ = std::move(factory); }

void PickerList::setListSize(float width, float maxHeight) { listWidth_ = width, listMaxHeight_ = maxHeight; }

void PickerList::setListBackground(Ref<Node> background) { listBackground_ = std::move(background); }

void PickerList::showChoice() { button_->setText(selected_ >= 0 ? items_[std::size_t(selected_)] : prompt_); }

void PickerList::layout() {
    if (explicitWidth() > 0 || explicitHeight() > 0) button_->resize(explicitWidth(), explicitHeight());
    setMeasuredSize(button_->boxWidth(), button_->boxHeight());
}

void PickerList::open() {
    Stage* s = stage();
    if (isOpen() || !s || items_.empty()) return;
    // The list floats over everything, at the picker's place and scale on the stage.
    const Matrix m = transformTo(nullptr);
    // The length of the transformed x axis, so rotation does not alter it: a = 0 and b = 2 give 2.
    const float scale = std::sqrt(m.a * m.a + m.b * m.b);
    const float w = listWidth_ > 0 ? listWidth_ : boxWidth();
    popup_ = make<Node>();
    popup_->addChild<Catcher>([this] { close(); })->resize(s->stageWidth(), s->stageHeight());
    auto panel = popup_->addChild<Node>();
    panel->setScale(scale);
    if (listBackground_) panel->addChild(listBackground_);
    list_ = panel->addChild<List>();
    list_->setStretch(true);
    // The list first gets its full height so that it can measure rows, then shrinks to them: 4
    // rows of 50 under a limit of 300 give 200.
    list_->resize(w, listMaxHeight_);
    list_->setRows(
        [this](int) {
            Ref<Button> row = rowFactory_ ? rowFactory_() : make<Button>();
            Button* raw = row.get();
            row->onTriggered([this, raw] {
                auto it = rowIndex_.find(raw);
                if (it == rowIndex_.end()) return;
                // Copied first, because close() clears rowIndex_ and ends the iterator. Closing
                // before the choice also leaves setSelectedIndex no list to refresh.
                const int index = it->second;
                close();
                setSelectedIndex(index);
            });
            return Ref<Node>(row);
        },
        [this](Node& row, int i) {
            auto& b = static_cast<Button&>(row);
            rowIndex_[&row] = i;
            b.setText(items_[std::size_t(i)]);
            b.setSelected(i == selected_);
        });
    list_->setCount(int(items_.size()));
    const float h = std::min(listMaxHeight_, list_->totalSize());
    list_->resize(w, h);
    // Done after the final resize, since how far the list can scroll depends on its height.
    if (selected_ >= 0) list_->scrollToIndex(selected_);
    if (listBackground_) {
        listBackground_->setPosition(0, 0);
        stretchTo(*listBackground_, w, h);
    }
    Point below = localToGlobal({0, boxHeight()});
    // `h` is in the panel's own units, so it is scaled to compare with the stage: 200 at scale 1.5
    // needs 300.
    if (below.y + h * scale > s->stageHeight()) below = localToGlobal({0, 0}) - Point{0, h * scale};
    panel->setPosition(below);
    s->addChild(popup_);
}

void PickerList::close() {
    if (!popup_) return;
    popup_->removeFromParent();
    popup_ = {};
    list_ = {};
    rowIndex_.clear();
}

void PickerList::onStageChange(bool entered) {
    // The popup is a child of the stage and would otherwise stay there after the picker has left.
    if (!entered) close();
}

} // namespace eng
