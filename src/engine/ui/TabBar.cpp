/*
 * Puts each tab into both the layout and one toggle group, whose CHANGE it raises again as its
 * own.
 */
#include "engine/ui/TabBar.h"

namespace eng {

TabBar::TabBar(TabFactory factory, Layout layout)
    : LayoutGroup(layout), factory_(std::move(factory)), group_(make<ToggleGroup>()) {
    listen(*group_, events::CHANGE, [this](const Event&) { dispatch(events::CHANGE); });
}

// Without a factory the tab is a plain Radio; each overload ends in the last one, so no tab misses
// the group.
Ref<Radio> TabBar::addTab(Ref<Node> label) {
    Ref<Radio> tab = factory_ ? factory_() : make<Radio>();
    if (label) tab->setLabel(std::move(label));
    return addTab(std::move(tab));
}

Ref<Radio> TabBar::addTab(std::string_view text) {
    Ref<Radio> tab = addTab();
    tab->setText(text);
    return tab;
}

Ref<Radio> TabBar::addTab(Ref<Radio> tab) {
    addChild(Ref<Node>(tab));
    group_->add(*tab);
    return tab;
}

Radio* TabBar::tabAt(int index) const { return dynamic_cast<Radio*>(group_->itemAt(index)); }

} // namespace eng
