#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/List.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {

/// A drop-down picker: a button that shows the chosen item, or the prompt while none is chosen, and
/// that opens a list of the items under itself (above, where there is no room below) on top of the
/// stage. A tap on an item chooses it and closes the list, a tap anywhere else only closes it.
/// CHANGE is raised when the choice changes, from a tap or from code.
///
///     auto levels = addChild<PickerList>(make<Button>(skin("PopupInsertText")));
///     levels->resize(300, 50);
///     levels->setPrompt(lang(160));
///     levels->setItems(formattedLevels);
///     levels->setSelectedIndex(0);
class PickerList : public Control {
public:
    using RowFactory = std::function<Ref<Button>()>;

    explicit PickerList(Ref<Button> button = {});

    void setItems(std::vector<std::string> items);
    [[nodiscard]] const std::vector<std::string>& items() const { return items_; }
    void setPrompt(std::string prompt);
    /// -1 (or an index out of range) chooses nothing and shows the prompt.
    void setSelectedIndex(int index);
    [[nodiscard]] int selectedIndex() const { return selected_; }
    /// The chosen item, or empty.
    [[nodiscard]] std::string selectedItem() const;

    /// Makes the list's rows; each shows an item as its text and looks selected for the chosen one.
    void setRowFactory(RowFactory factory);
    /// The list's size; 0 takes the button's width and as many rows as fit `maxHeight`.
    void setListSize(float width, float maxHeight);
    /// Drawn under the list, stretched to it.
    void setListBackground(Ref<Node> background);

    void open();
    void close();
    [[nodiscard]] bool isOpen() const { return popup_ != nullptr; }
    [[nodiscard]] Button& button() { return *button_; }
    /// The open list, or null.
    [[nodiscard]] List* list() const { return list_.get(); }

protected:
    void layout() override;
    void onStageChange(bool entered) override;

private:
    void showChoice();

    Ref<Button> button_;
    std::vector<std::string> items_;
    std::string prompt_;
    int selected_ = -1;
    RowFactory rowFactory_;
    float listWidth_ = 0, listMaxHeight_ = 300;
    Ref<Node> listBackground_, popup_;
    Ref<List> list_;
    std::map<const Node*, int> rowIndex_;
};

} // namespace eng
