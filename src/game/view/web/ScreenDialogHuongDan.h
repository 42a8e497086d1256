#pragma once

#include "game/view/BaseScreen.h"

namespace eng {
class Button;
}

namespace game {

class WebPageView;

/// The guide: the top-up guide page in a dialog with two tabs, each of which loads the same page
/// again; the selected tab cannot be tapped. It opens on the first tab.
class ScreenDialogHuongDan final : public BaseScreen {
public:
    ScreenDialogHuongDan();

    [[nodiscard]] eng::Button& tab(int index) const { return *tabs_[index]; }
    [[nodiscard]] WebPageView& page() const { return *page_; }
    /// The guide page's address.
    static std::string guideUrl();

private:
    void select(int index);

    eng::Ref<eng::Button> tabs_[2];
    eng::Ref<WebPageView> page_;
};

} // namespace game
