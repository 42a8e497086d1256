#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Radio.h"
#include "engine/ui/ToggleGroup.h"

#include <functional>
#include <string_view>

namespace eng {

/// A row (or column) of tabs of which one is chosen: radio buttons in one toggle group, laid out by
/// the bar's layout. It raises CHANGE on itself when the chosen tab changes, from a tap or from code.
///
///     auto tabs = addChild<TabBar>([] { return makeTab(); }, Layout::row(4));
///     tabs->addTab("Hướng dẫn nạp");
///     tabs->addTab("Câu hỏi thường gặp");
///     listen(*tabs, events::CHANGE, &ScreenDialogHuongDan::_loadGuide);
class TabBar : public LayoutGroup {
public:
    using TabFactory = std::function<Ref<Radio>()>;

    explicit TabBar(TabFactory factory = {}, Layout layout = Layout::row());

    /// A new tab from the factory, with `label` (none: left to the caller).
    Ref<Radio> addTab(Ref<Node> label = {});
    /// A new tab from the factory, showing `text` in its label.
    Ref<Radio> addTab(std::string_view text);
    Ref<Radio> addTab(Ref<Radio> tab);
    [[nodiscard]] int numTabs() const { return group_->size(); }
    [[nodiscard]] Radio* tabAt(int index) const;

    [[nodiscard]] int selectedIndex() const { return group_->selectedIndex(); }
    void setSelectedIndex(int index) { group_->setSelectedIndex(index); }
    [[nodiscard]] ToggleGroup& group() { return *group_; }

private:
    TabFactory factory_;
    Ref<ToggleGroup> group_;
};

} // namespace eng
