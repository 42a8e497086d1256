#include "game/view/dialog/PopupFrame.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"

namespace game {

namespace {
constexpr eng::Rect kPopupGrid{50, 50, 52, 52};
constexpr eng::Rect kPopupPanelGrid{20, 20, 45, 45};
constexpr float kPopupTitleTop = 15, kPopupTitleH = 60, kPopupCloseInset = 75;
constexpr float kFieldH = 61, kFieldTextSize = 22;
} // namespace

eng::Ref<eng::Button> PopupFrame::build(BaseScreen& dialog, float width, float height, const eng::Markup& title) {
    dialog.addChild<eng::NineSlice>(BaseScreen::getTexture("PopupBgPopup"), kPopupGrid, width, height);
    auto panel = dialog.addChild<eng::NineSlice>(BaseScreen::getTexture("PopupBgPopup2"), kPopupPanelGrid,
                                                 width - kPanelNarrower, height - kPanelLower);
    panel->setPosition(kPanelNarrower / 2, kPanelTop);
    dialog.addChild(ThemeGame::createBgTitle(width));
    auto heading = ThemeGame::promptFactoryLoginCenter(width, kPopupTitleH);
    heading->field().setVAlign(eng::VAlign::Top);
    heading->setMarkup(eng::Markup("<font size='30' bold='true'>") + title + eng::Markup("</font>"));
    heading->setY(kPopupTitleTop);
    dialog.addChild(heading);
    auto close = dialog.addChild<eng::Button>(eng::make<eng::Image>(BaseScreen::getTexture("PopupBtnClose")));
    close->setPressedScale(0.95f);
    close->setPosition(width - kPopupCloseInset, 0);
    eng::WeakRef<BaseScreen> owner(&dialog);
    close->onTriggered([owner] {
        if (auto* d = owner.get()) {
            MainData::getInstall().playSound("button_click");
            d->dispatch(BaseScreen::CLOSE);
        }
    });
    return close;
}

eng::Ref<eng::TextInput> PopupFrame::input(float width, std::string_view icon, std::string_view prompt,
                                           std::string_view background) {
    auto format = ThemeGame::changeStyleText(0x2A0408, kFieldTextSize, "Arial", eng::Align::Left, eng::VAlign::Center);
    auto field = eng::make<eng::TextInput>(format, width, kFieldH);
    if (background == "PopupInsertText")
        field->setBackground(ThemeGame::createBgInputText(width, kFieldH));
    else
        field->setBackground(
            eng::make<eng::NineSlice>(BaseScreen::getTexture(background), eng::Rect{20, 20, 20, 20}, width, kFieldH));
    if (!icon.empty()) field->setIcon(eng::make<eng::Image>(BaseScreen::getTexture(icon)), 10);
    field->setPadding({14, 4, 14, 4});
    field->setPrompt(prompt);
    return field;
}

} // namespace game
