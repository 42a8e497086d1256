#include "game/view/dialog/TextDialog.h"

#include "engine/ui/Button.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"

#include <string>

namespace game {

namespace {
constexpr eng::Rect kFrameGrid{50, 50, 52, 52};
constexpr eng::Rect kPanelGrid{20, 20, 45, 45};
constexpr float kPanelNarrower = 10, kPanelLower = 85, kPanelTop = 80;
constexpr float kTitleHeight = 75, kTitleTextTop = 15;
constexpr float kContentNarrower = 20, kContentLower = 200;
constexpr float kRowHeight = 70, kRowAboveBottom = 90;
constexpr float kButtonWidth = 185, kButtonGap = 30, kDialogPressed = 0.95f;
constexpr float kCloseInset = 75;
/// The inner panel is paper, so its text is dark.
constexpr eng::Color kInk = eng::Color::rgb(0x38070C);
} // namespace

TextDialog::TextDialog(float width, float height, const eng::Markup& title) : width_(width), height_(height) {
    addChild<eng::NineSlice>(getTexture("PopupBgPopup"), kFrameGrid, width, height);
    auto panel =
        addChild<eng::NineSlice>(getTexture("PopupBgPopup2"), kPanelGrid, width - kPanelNarrower, height - kPanelLower);
    panel->setPosition(kPanelNarrower / 2, kPanelTop);

    auto band = addChild(ThemeGame::createBgTitle(width));
    auto heading = ThemeGame::promptFactoryLoginCenter(width, kTitleHeight - kTitleTextTop);
    heading->field().setVAlign(eng::VAlign::Top);
    heading->setMarkup(eng::Markup("<font size='30' bold='true'>") + title + eng::Markup("</font>"));
    heading->setY(kTitleTextTop);
    addChild(heading);

    const float contentW = width - kPanelNarrower - kContentNarrower, contentH = height - kContentLower;
    content_ = ThemeGame::promptFactoryLoginCenterMultiLine(contentW, contentH);
    addChild(content_);
    content_->field().setVAlign(eng::VAlign::Center);
    content_->field().setColor(kInk);
    content_->setPosition((width - contentW) / 2, kPanelTop + (height - kRowAboveBottom - kPanelTop - contentH) / 2);

    close_ = addChild<eng::Button>(eng::make<eng::Image>(getTexture("PopupBtnClose")));
    close_->setPressedScale(kDialogPressed);
    close_->setPosition(width - kCloseInset, 0);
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
    layoutButtons();
}

void TextDialog::onCloseControl(std::function<void()> pressed) { close_->onTriggered(std::move(pressed)); }

void TextDialog::send(std::initializer_list<std::string_view> events) {
    mainData.playSound("button_click");
    // The first event may close this view; keep it alive until the last one has gone out.
    eng::Ref<TextDialog> self(this);
    for (auto type : events) dispatch(type);
}

void TextDialog::layoutButtons() {
    const auto n = float(buttons_.size());
    const float rowW = n * kButtonWidth + (n - 1) * kButtonGap;
    float x = (width_ - rowW) / 2;
    for (auto& button : buttons_) {
        button->setPosition(x, height_ - kRowAboveBottom);
        x += kButtonWidth + kButtonGap;
    }
}

} // namespace game
