#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {

class ToggleButton;

/// Keeps at most one of its toggles selected and raises CHANGE whenever the selection changes,
/// whether by a tap or from code; choosing the one already chosen raises nothing. While a
/// selection is required (the default) the first toggle added selects itself and a tap cannot
/// clear it, but code can (`setSelectedIndex(-1)`). The group holds its toggles weakly: the tree
/// owns them. Make it with `make<ToggleGroup>()`.
///
///     tabs = make<ToggleGroup>();
///     for (auto& t : {tabIn, tabOut}) tabs->add(*t);
///     listen(*tabs, events::CHANGE, &Dialog::_showTab);
class ToggleGroup : public Object, public EventDispatcher {
public:
    void add(ToggleButton& item);
    void remove(ToggleButton& item);
    void removeAll();
    [[nodiscard]] int size() const;
    [[nodiscard]] ToggleButton* itemAt(int index) const;
    [[nodiscard]] int indexOf(const ToggleButton& item) const;

    /// -1 when nothing is selected.
    [[nodiscard]] int selectedIndex() const;
    [[nodiscard]] ToggleButton* selectedItem() const { return selected_.get(); }
    /// Selects the toggle at `index`; -1 or an index out of range clears the selection.
    void setSelectedIndex(int index);

    void setRequiresSelection(bool on);
    [[nodiscard]] bool requiresSelection() const { return required_; }

private:
    friend class ToggleButton;
    /// A tap on `item`.
    void chosen(ToggleButton& item);
    /// `item` was selected or deselected by itself (from code).
    void itemChanged(ToggleButton& item);
    void select(ToggleButton* item);
    void prune() const;

    mutable std::vector<WeakRef<ToggleButton>> items_;
    WeakRef<ToggleButton> selected_;
    bool required_ = true, changing_ = false;
};

} // namespace eng
