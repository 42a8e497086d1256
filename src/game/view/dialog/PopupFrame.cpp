/*
 * Assembles the dialogs' shared frames by adding children to the screen it is given, from back to
 * front, since later children cover earlier ones. It keeps no state of its own, and the frame
 * builders return the control that closes or leaves the dialog. `build` is `buildFrame` plus a
 * closing handler, while `buildLarge` and `buildStage` attach their own.
 */
#include "game/view/dialog/PopupFrame.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr eng::Rect kPopupGrid{50, 50, 52, 52};
constexpr eng::Rect kPopupPanelGrid{20, 20, 45, 45};
constexpr float kPopupTitleTop = 15, kPopupTitleH = 60, kPopupCloseInset = 75, kPopupTitleMinSize = 18;
constexpr float kFieldH = 61, kFieldTextSize = 22;
constexpr eng::Rect kWellGrid{20, 20, 50, 50}, kPaperGrid{20, 20, 20, 20}, kStripGrid{20, 20, 80, 16};
} // namespace

eng::Ref<eng::Button> PopupFrame::buildFrame(BaseScreen& dialog, float width, float height, const eng::Markup& title) {
    dialog.addChild<eng::NineSlice>(BaseScreen::getTexture("PopupBgPopup"), kPopupGrid, width, height);
    auto panel = dialog.addChild<eng::NineSlice>(BaseScreen::getTexture("PopupBgPopup2"), kPopupPanelGrid,
                                                 width - kPanelNarrower, height - kPanelLower);
    // A popup of 500 × 400 gets a panel of 490 × 315 at (5, 80), which leaves 5 of the frame at
    // the sides and below.
    panel->setPosition(kPanelNarrower / 2, kPanelTop);
    dialog.addChild(ThemeGame::createBgTitle(width));
    // Clear of the close control on both sides, so that it stays centred; a title longer than that
    // is drawn smaller rather than under the close control.
    auto heading = ThemeGame::promptFactoryLoginCenter(width - 2 * kPopupCloseInset, kPopupTitleH);
    heading->field().setVAlign(eng::VAlign::Top);
    heading->field().setShrinkToFit(true, kPopupTitleMinSize);
    // The title is joined in as markup, so its own tags still work inside the bold 30, from which
    // shrinking may go down to 18.
    heading->setMarkup(eng::Markup("<font size='30' bold='true'>") + title + eng::Markup("</font>"));
    // In a popup 500 wide the heading runs from 75 to 425, where the close control begins.
    heading->setPosition(kPopupCloseInset, kPopupTitleTop);
    dialog.addChild(heading);
    auto close = dialog.addChild<eng::Button>(eng::make<eng::Image>(BaseScreen::getTexture("PopupBtnClose")));
    close->setPressedScale(0.95f);
    close->setPosition(width - kPopupCloseInset, 0);
    return close;
}

eng::Ref<eng::Button> PopupFrame::build(BaseScreen& dialog, float width, float height, const eng::Markup& title,
                                        bool clickSound) {
    auto close = buildFrame(dialog, width, height, title);
    // The dialog holds the button and the button its handler, so a strong reference here would
    // close a cycle and keep the dialog alive. The weak one gives null once the dialog is gone,
    // and the press then does nothing.
    eng::WeakRef<BaseScreen> owner(&dialog);
    close->onTriggered([owner, clickSound] {
        if (auto* d = owner.get()) {
            if (clickSound) MainData::getInstall().playSound("button_click");
            d->dispatch(BaseScreen::CLOSE);
        }
    });
    return close;
}

eng::Ref<eng::Button> PopupFrame::buildLarge(BaseScreen& dialog, std::string_view title) {
    dialog.addChild<eng::Image>(BaseScreen::getTexture("ScreenDialogNewBg"));
    // On the frame's plaque, with room above for the accents.
    auto heading = Widgets::label(26, 0xFFF3D6, eng::Align::Center, kLargeW, 38, true);
    // Set as plain text, unlike the popup frame's title, so tags in it are not read as markup.
    heading->setText(title);
    heading->setY(12);
    dialog.addChild(heading);
    auto close = Widgets::picture("ScreenDialogNewBtnExit");
    close->setPosition(kLargeW - 70, 4);
    eng::WeakRef<BaseScreen> owner(&dialog);
    close->onTriggered([owner] {
        if (auto* d = owner.get()) d->dispatch(BaseScreen::CLOSE);
    });
    dialog.addChild(close);
    return close;
}

eng::Ref<eng::Button> PopupFrame::buildStage(BaseScreen& dialog) {
    // Added first, so that it lies under the rest of the frame and gets the taps that nothing
    // above it takes.
    dialog.addChild<eng::Button>()->resize(kStageW, kStageH); // taps go no further down
    // Without this texture the frame simply has no room picture. The picture takes no touches, so
    // taps on it reach the catcher beneath.
    if (auto room = BaseScreen::getTextureByName("BGHome")) dialog.addChild<eng::Image>(room)->setTouchable(false);
    dialog.addChild<eng::NineSlice>(BaseScreen::getTexture("CaNhanBgTab"), kPaperGrid, kStageW, kStageStripH);
    auto back = Widgets::picture("CaNhanBtnBack");
    back->setPosition(8, 4);
    eng::WeakRef<BaseScreen> owner(&dialog);
    back->onTriggered([owner] {
        if (auto* d = owner.get()) {
            MainData::getInstall().playSound("button_click");
            d->dispatch(BaseScreen::CLOSE);
        }
    });
    dialog.addChild(back);
    return back;
}

void PopupFrame::contentPanel(eng::Node& parent, float x, float y, float width, float height, bool paper) {
    parent.addChild<eng::NineSlice>(BaseScreen::getTexture("ScreenDialogNewBg1"), kWellGrid, width, height)
        ->setPosition(x, y);
    if (!paper) return;
    // The paper leaves 10 of the well free at each side and 8 at the top, and reaches its lower
    // edge: a well of 845 × 395 holds paper of 825 × 387.
    parent.addChild<eng::NineSlice>(BaseScreen::getTexture("ScreenDialogNewBg2"), kPaperGrid, width - 20, height - 8)
        ->setPosition(x + 10, y + 8);
}

void PopupFrame::tabStrip(eng::Node& parent, float width) {
    // The recess runs from y 53 to 109, 5 beyond the tabs (58 to 104) each way and just clear of
    // the content panel at 110. A width of 800 gives x 50, which is right only if `parent` shares
    // the large frame's origin.
    parent.addChild<eng::NineSlice>(BaseScreen::getTexture("ScreenDialogNewBgTabHuongDan"), kStripGrid, width, 56)
        ->setPosition((kLargeW - width) / 2, kLargeTabY - 5);
}

eng::Ref<eng::TextInput> PopupFrame::input(float width, std::string_view icon, std::string_view prompt,
                                           std::string_view background) {
    auto format = ThemeGame::changeStyleText(0x2A0408, kFieldTextSize, "Arial", eng::Align::Left, eng::VAlign::Center);
    auto field = eng::make<eng::TextInput>(format, width, kFieldH);
    // The default name selects the theme's own input background; other names are loaded as
    // textures and stretched to the field.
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
