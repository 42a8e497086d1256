/*
 * Builds the dialog from shared popup parts, then adds two tab buttons and a page view. The
 * selection is kept only in the tabs' enabled state: the disabled tab is the selected one, so the
 * disabled skin serves as the selected look. Each selection also loads the page view.
 */
#include "game/view/web/ScreenDialogHuongDan.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/Settings.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/web/WebPageView.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kGuideW = PopupFrame::kLargeW, kGuidePanelW = PopupFrame::kLargePanelW,
                kGuidePanelH = PopupFrame::kLargePanelH, kGuidePanelY = PopupFrame::kLargePanelY;
constexpr float kGuideTabBarW = 372, kGuideTabW = 180, kGuideTabH = 46, kGuideTabBarY = 58;
// The number of captions has to match the 2 in both loops and in `tabs_`.
constexpr std::string_view kGuideTabs[] = {"Hướng dẫn nạp", "Câu hỏi thường gặp"};
} // namespace

// Adds its own slash, so `guideSite` is expected to end without one.
std::string ScreenDialogHuongDan::guideUrl() { return Settings::getInstall().guideSite + "/huong-dan"; }

ScreenDialogHuongDan::ScreenDialogHuongDan() {
    PopupFrame::buildLarge(*this, "HƯỚNG DẪN");
    PopupFrame::contentPanel(*this, PopupFrame::kLargePanelX, PopupFrame::kLargePanelY, kGuidePanelW, kGuidePanelH);
    const float panelX = PopupFrame::kLargePanelX, innerW = kGuidePanelW - 20, innerH = kGuidePanelH - 8;
    PopupFrame::tabStrip(*this, kGuideTabBarW);
    const float barX = (kGuideW - kGuideTabBarW) / 2;
    for (int i = 0; i < 2; ++i) {
        auto tab = eng::make<eng::Button>();
        tab->resize(kGuideTabW, kGuideTabH);
        tab->setSkin(eng::ButtonState::Disabled, ThemeGame::createSkin(getTexture("ScreenDialogNewTabActive")));
        auto caption = Widgets::label(18, 0xFFF3D6, eng::Align::Center, kGuideTabW, kGuideTabH);
        caption->setText(kGuideTabs[i]);
        tab->setLabel(caption);
        // Two tabs of 180 fill 360 of the 372-wide strip, which leaves 6 at each end.
        tab->setPosition(barX + 6 + float(i) * kGuideTabW, kGuideTabBarY);
        tab->onTriggered([this, i] { select(i); });
        addChild(tab);
        tabs_[i] = tab;
    }
    // Against the panel the view is 40 narrower, 20 at each side, and 28 shorter, 18 above and 10
    // below.
    page_ = eng::make<WebPageView>(innerW - 20, innerH - 20);
    page_->setPosition(panelX + 20, kGuidePanelY + 18);
    addChild(page_);
    // Comes last because it uses both tabs and the page view.
    select(0);
}

void ScreenDialogHuongDan::select(int index) {
    for (int i = 0; i < 2; ++i) tabs_[i]->setEnabled(i != index);
    page_->load(guideUrl());
}

} // namespace game
