#pragma once

#include "engine/ui/TabBar.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The tab strip of the dialogs: the engine's tab bar, each tab named by a key ("0", "2" ...). The
/// chosen tab wears the current-tab look and is disabled, so a second tap on it does nothing; the
/// strip raises CHANGE (eng::events::CHANGE) when the chosen tab changes, by a tap or from code.
///
///     tabs_ = addChild<DialogTabs>(DialogTabs::large(), 0);
///     tabs_->addTab("0", "In-app");
///     listen(*tabs_, eng::events::CHANGE, [this](const eng::Event&) { show(tabs_->selectedKey()); });
class DialogTabs final : public eng::TabBar {
public:
    struct Look {
        /// Frame of an unchosen tab (empty: none, the strip shows through) and of the chosen one.
        std::string_view up, chosen;
        float width = 180, height = 46;
        float textSize = 18;
        std::uint32_t textColor = 0xFFF3D6;
    };
    /// The large dialog frame's tabs: 180 × 46 on the strip, the chosen one "ScreenDialogNewTabActive".
    static Look large(float width = 180);
    /// The popups' tabs: "PopupBtnTab1", the chosen one "PopupTab2".
    static Look popup(float width, float height = 62);

    DialogTabs(Look look, float gap);

    eng::Radio& addTab(std::string key, std::string_view label);
    /// The chosen tab's key, or "" when none is chosen.
    [[nodiscard]] std::string selectedKey() const;
    /// Chooses the tab of `key` (an unknown key chooses none).
    void select(std::string_view key);
    [[nodiscard]] eng::Radio* tab(std::string_view key) const;

private:
    void showChosen();

    Look look_;
    std::vector<std::string> keys_;
};

} // namespace game
