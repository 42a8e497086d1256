/*
 * Makes a hidden shade and fits it to the stage; the same fitting routine can run again later
 * without changing visibility.
 */
#include "game/view/PopupShadow.h"

#include "game/view/BaseScreen.h"
#include "game/view/ScreenSize.h"

namespace game {

namespace {
constexpr eng::Rect kGrid{20, 20, 20, 20};
}

eng::Ref<eng::NineSlice> makePopupShadow() {
    auto shadow = eng::make<eng::NineSlice>(BaseScreen::getTexture("PopupShadow"), kGrid);
    fitPopupShadow(*shadow);
    shadow->setVisible(false);
    return shadow;
}

void fitPopupShadow(eng::NineSlice& shadow) {
    // A texture already set is kept, so repeated calls only resize.
    if (!shadow.texture()) shadow.setTexture(BaseScreen::getTexture("PopupShadow"));
    const auto& size = ScreenSize::getInstall();
    shadow.resize(size.width, size.height);
}

} // namespace game
