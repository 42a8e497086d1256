/*
 * Builds the common text dialog on the popup frame whose close control has no handler, so a
 * subclass must give it one through `onCloseControl`. Subclasses fill the content and add their
 * buttons in the constructor. The click sound comes from `send`, so a handler has to go through it
 * to be heard.
 */
#include "game/view/dialog/TextDialog.h"

#include "engine/ui/Button.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/dialog/PopupFrame.h"

#include <string>

namespace game {

namespace {
constexpr float kContentNarrower = 20, kContentLower = 200;
constexpr float kRowHeight = 70, kRowAboveBottom = 90;
constexpr float kButtonWidth = 185, kButtonGap = 30, kDialogPressed = 0.95f;
/// The inner panel is paper, so its text is dark.
constexpr eng::Color kInk = eng::Color::rgb(0x38070C);
} // namespace

TextDialog::TextDialog(float width, float height, const eng::Markup& title) : width_(width), height_(height) {
    close_ = PopupFrame::buildFrame(*this, width, height, title);
    constexpr float kPanelTop = PopupFrame::kPanelTop;
    const float contentW = width - PopupFrame::kPanelNarrower - kContentNarrower, contentH = height - kContentLower;
    content_ = ThemeGame::promptFactoryLoginCenterMultiLine(contentW, contentH);
    addChild(content_);
    content_->field().setVAlign(eng::VAlign::Center);
    content_->field().setColor(kInk);
    // Centred between the panel's top and the button row. At 500 × 400 the content is 470 × 200 at
    // (15, 95), so it ends at 295, above the row at 310. The height must exceed 200 to leave the
    // content any room.
    content_->setPosition((width - contentW) / 2, kPanelTop + (height - kRowAboveBottom - kPanelTop - contentH) / 2);
}

TextDialog::~TextDialog() = default;

void TextDialog::addButton(std::string_view skin, const eng::Markup& label, std::function<void()> pressed) {
    auto button = addChild<eng::Button>(ThemeGame::createSkin(getTexture(skin)));
    button->resize(kButtonWidth, kRowHeight);
    auto text = ThemeGame::promptFactoryLoginCenter();
    text->setMarkup(label);
    button->setLabel(text);
    button->setPressedScale(kDialogPressed);
    button->onTriggered(std::move(pressed));
    buttons_.push_back(button);
    // The whole row is placed again, since each new button shifts the earlier ones to the left.
    layoutButtons();
}

void TextDialog::onCloseControl(std::function<void()> pressed) { close_->onTriggered(std::move(pressed)); }

void TextDialog::send(std::initializer_list<std::string_view> events) {
    // Played once per press, however many events follow.
    mainData.playSound("button_click");
    // The first event may close this view; keep it alive until the last one has gone out.
    eng::Ref<TextDialog> self(this);
    for (auto type : events) dispatch(type);
}

void TextDialog::layoutButtons() {
    const auto n = float(buttons_.size());
    // There is one gap fewer than buttons: two in a dialog 500 wide make a row of 400, with the
    // buttons at x 50 and 265.
    const float rowW = n * kButtonWidth + (n - 1) * kButtonGap;
    float x = (width_ - rowW) / 2;
    for (auto& button : buttons_) {
        button->setPosition(x, height_ - kRowAboveBottom);
        x += kButtonWidth + kButtonGap;
    }
}

} // namespace game
