#include "game/view/web/AddWebView.h"

#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/ScreenSize.h"
#include "game/view/web/WebPageView.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kTitleSize = 28, kTitleHaloBlur = 3, kTitleHaloStrength = 2;
} // namespace

AddWebView::AddWebView(const std::string& url) {
    const auto& size = ScreenSize::getInstall();
    const auto w = float(size.width), h = float(size.height);
    const auto scale = float(mainData.scaleMin);
    addChild<eng::NineSlice>(getTexture("PopupBgPopup2"), eng::Rect{20, 20, 45, 45}, w, h);
    const float band = kBand * scale;
    // The band that the close control stands in is a title band across the stage, over the paper,
    // with the page's title in it once the page is in.
    auto title = ThemeGame::createBgTitle(w / scale);
    title->setScale(scale);
    title->setTouchable(false);
    addChild(title);
    auto caption = Widgets::label(kTitleSize, 0xFFF3D6, eng::Align::Center, w / scale - 2 * kBand, kBand, true);
    caption->field().setGlow({eng::Color::rgb(0x4D080F), kTitleHaloBlur, kTitleHaloStrength});
    caption->setScale(scale);
    caption->setX(band);
    caption->setTouchable(false);
    addChild(caption);
    // The page is laid out at design size and scaled, so that its text keeps its size on the stage.
    page_ = eng::make<WebPageView>(w / scale, (h - band) / scale);
    page_->setScale(scale);
    page_->setY(band);
    addChild(page_);
    auto close = Widgets::picture("PopupBtnClose");
    close->resize(kBand, kBand);
    close->setScale(scale);
    close->setX(w - band);
    close->onTriggered([this] { dispatch(CLOSE); });
    addChild(close);
    listen(*page_, eng::events::CHANGE,
           [this, caption = caption.get()](const eng::Event&) { caption->setText(page_->document().title); });
    page_->load(url);
}

} // namespace game
