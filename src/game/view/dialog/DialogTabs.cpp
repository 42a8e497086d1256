/*
 * Puts string keys over the engine's tab bar, which counts its tabs by index. `keys_` runs
 * parallel to the tabs, so tabs must be added through this class's `addTab`, which hides the base
 * one. Each CHANGE runs `showChosen`, which brings the enabled states in line with the choice.
 */
#include "game/view/dialog/DialogTabs.h"

#include "game/controller/theme/ThemeGame.h"
#include "game/view/BaseScreen.h"
#include "game/view/widget/Widgets.h"

#include <algorithm>

namespace game {

DialogTabs::Look DialogTabs::large(float width) {
    return {.up = "", .chosen = "ScreenDialogNewTabActive", .width = width};
}

DialogTabs::Look DialogTabs::popup(float width, float height) {
    return {.up = "PopupBtnTab1", .chosen = "PopupTab2", .width = width, .height = height, .textSize = 22};
}

DialogTabs::DialogTabs(Look look, float gap)
    : eng::TabBar({}, eng::Layout::row(gap).align(eng::Layout::Start, eng::Layout::End)), look_(look) {
    listen(*this, eng::events::CHANGE, [this](const eng::Event&) { showChosen(); });
}

eng::Radio& DialogTabs::addTab(std::string key, std::string_view label) {
    auto tab = eng::make<eng::Radio>();
    tab->resize(look_.width, look_.height);
    if (!look_.up.empty()) tab->setSkin(eng::ButtonState::Up, ThemeGame::createSkin(BaseScreen::getTexture(look_.up)));
    // Disabled is among the states because `showChosen` disables the chosen tab, which must still
    // wear the chosen look.
    for (auto state : {eng::ButtonState::Up, eng::ButtonState::Down, eng::ButtonState::Disabled})
        tab->setSelectedSkin(state, ThemeGame::createSkin(BaseScreen::getTexture(look_.chosen)));
    auto caption = Widgets::label(look_.textSize, look_.textColor, eng::Align::Center, look_.width, look_.height, true);
    caption->setText(label);
    tab->setLabel(caption);
    // The key goes in before the tab, so that `selectedKey` would already find it if adding the
    // tab raised CHANGE.
    keys_.push_back(std::move(key));
    eng::TabBar::addTab(tab);
    showChosen();
    return *tab;
}

std::string DialogTabs::selectedKey() const {
    const int index = selectedIndex();
    return index >= 0 && index < int(keys_.size()) ? keys_[std::size_t(index)] : std::string();
}

void DialogTabs::select(std::string_view key) {
    // The first match wins, so a second tab with the same key cannot be reached by it.
    auto it = std::find(keys_.begin(), keys_.end(), key);
    setSelectedIndex(it == keys_.end() ? -1 : int(it - keys_.begin()));
}

eng::Radio* DialogTabs::tab(std::string_view key) const {
    auto it = std::find(keys_.begin(), keys_.end(), key);
    return it == keys_.end() ? nullptr : tabAt(int(it - keys_.begin()));
}

void DialogTabs::showChosen() {
    const int chosen = selectedIndex();
    // The other tabs are enabled again, the one chosen before included; with no choice the index
    // is -1 and all of them are enabled.
    for (int i = 0; i < numTabs(); ++i) tabAt(i)->setEnabled(i != chosen);
}

} // namespace game
