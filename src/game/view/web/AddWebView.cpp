#include "game/view/web/AddWebView.h"

#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "game/model/MainData.h"
#include "game/view/ScreenSize.h"
#include "game/view/web/WebPageView.h"
#include "game/view/widget/Widgets.h"

namespace game {

AddWebView::AddWebView(const std::string& url) {
    const auto& size = ScreenSize::getInstall();
    const auto w = float(size.width), h = float(size.height);
    const auto scale = float(mainData.scaleMin);
    addChild<eng::NineSlice>(getTexture("PopupBgPopup2"), eng::Rect{20, 20, 45, 45}, w, h);
    const float band = kBand * scale;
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
    page_->load(url);
}

} // namespace game
