#include "game/view/web/ScreenDialogHuongDan.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/model/Settings.h"
#include "game/view/web/WebPageView.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kGuideW = 900, kGuideH = 530, kGuidePanelW = 845, kGuidePanelH = 395, kGuidePanelY = 110;
constexpr float kGuideTabBarW = 372, kGuideTabW = 180, kGuideTabH = 46, kGuideTabBarY = 58;
constexpr eng::Rect kGuideGrid{20, 20, 50, 50};
constexpr std::string_view kGuideTabs[] = {"Hướng dẫn nạp", "Câu hỏi thường gặp"};
} // namespace

std::string ScreenDialogHuongDan::guideUrl() { return Settings::getInstall().guideSite + "/huong-dan"; }

ScreenDialogHuongDan::ScreenDialogHuongDan() {
    addChild<eng::Image>(getTexture("ScreenDialogNewBg"));
    const float panelX = (kGuideW - kGuidePanelW) / 2;
    addChild<eng::NineSlice>(getTexture("ScreenDialogNewBg1"), kGuideGrid, kGuidePanelW, kGuidePanelH)
        ->setPosition(panelX, kGuidePanelY);
    const float innerW = kGuidePanelW - 20, innerH = kGuidePanelH - 8;
    addChild<eng::NineSlice>(getTexture("ScreenDialogNewBg2"), eng::Rect{20, 20, 20, 20}, innerW, innerH)
        ->setPosition(panelX + 10, kGuidePanelY + 8);
    // On the frame's plaque, with room above for the accents.
    auto title = Widgets::label(26, 0xFFF3D6, eng::Align::Center, kGuideW, 38, true);
    title->setText("HƯỚNG DẪN");
    title->setY(12);
    addChild(title);
    const float barX = (kGuideW - kGuideTabBarW) / 2;
    addChild<eng::NineSlice>(getTexture("ScreenDialogNewBgTabHuongDan"), eng::Rect{20, 20, 80, 16}, kGuideTabBarW, 56)
        ->setPosition(barX, kGuideTabBarY - 5);
    for (int i = 0; i < 2; ++i) {
        auto tab = eng::make<eng::Button>();
        tab->resize(kGuideTabW, kGuideTabH);
        tab->setSkin(eng::ButtonState::Disabled, ThemeGame::createSkin(getTexture("ScreenDialogNewTabActive")));
        auto caption = Widgets::label(18, 0xFFF3D6, eng::Align::Center, kGuideTabW, kGuideTabH);
        caption->setText(kGuideTabs[i]);
        tab->setLabel(caption);
        tab->setPosition(barX + 6 + float(i) * kGuideTabW, kGuideTabBarY);
        tab->onTriggered([this, i] { select(i); });
        addChild(tab);
        tabs_[i] = tab;
    }
    auto close = Widgets::picture("ScreenDialogNewBtnExit");
    close->setPosition(kGuideW - 70, 4);
    close->onTriggered([this] { dispatch(CLOSE); });
    addChild(close);
    page_ = eng::make<WebPageView>(innerW - 20, innerH - 20);
    page_->setPosition(panelX + 20, kGuidePanelY + 18);
    addChild(page_);
    select(0);
}

void ScreenDialogHuongDan::select(int index) {
    for (int i = 0; i < 2; ++i) tabs_[i]->setEnabled(i != index);
    page_->load(guideUrl());
}

} // namespace game
