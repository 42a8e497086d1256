/*
 * Draws the loading picture and a bar whose fill moves behind a fixed clip. `setRatio` moves only
 * the fill and the text, while `fit` lays out the whole, so the two can be called in either order.
 */
#include "game/Splash.h"

#include "engine/display/Image.h"
#include "engine/display/Mask.h"
#include "engine/ui/Label.h"
#include "game/controller/theme/ThemeGame.h"

#include <cmath>
#include <string>

namespace game {

namespace {
constexpr float kSplashDesignWidth = 1136, kSplashDesignHeight = 640;
constexpr float kBarFromBottom = 96, kTextAboveBar = 34;
} // namespace

Splash::Splash()
    : picture(addChild<eng::Image>(getTextureByName("LoadingTest"))), bar(addChild<eng::Node>()),
      loadingBar(bar->addChild<eng::Image>(getTextureByName("loadingBar"))),
      spaceBar(bar->addChild<eng::Image>(getTextureByName("spaceBar"))) {
    // The fill sits inside the track's rim and slides under a clip of its own size.
    const float rimX = (loadingBar->width() - spaceBar->width()) / 2;
    const float rimY = (loadingBar->height() - spaceBar->height()) / 2;
    auto window = bar->addChild<eng::Node>();
    window->setPosition(rimX, rimY);
    // The fill moves from the bar into the clipped window; the `spaceBar` reference keeps it alive
    // between the two parents.
    bar->removeChild(spaceBar.get());
    window->addChild(spaceBar);
    window->setMask(eng::Mask::rectangle({0, 0, spaceBar->width(), spaceBar->height()}));
    txtPer = ThemeGame::promptFactoryLoginCenter(loadingBar->width(), kTextAboveBar);
    txtPer->setY(-kTextAboveBar);
    bar->addChild(txtPer);
    setName("splash");
    setRatio(0);
    fit(kSplashDesignWidth, kSplashDesignHeight);
}

Splash::~Splash() = default;

void Splash::setRatio(double ratio) {
    // At ratio 0.25 a fill 400 wide sits at -300, so its last 100 units show through the clip.
    spaceBar->setX(float(ratio - 1) * spaceBar->width());
    txtPer->setText("Loading " + std::to_string(int(std::floor(ratio * 100))) + "%");
}

void Splash::fit(float width, float height) {
    picture->resize(width, height);
    // The smaller scale keeps the bar in proportion: 1704 × 720 gives 1.125, placing it 108 above
    // the bottom edge.
    const float scale = std::min(width / kSplashDesignWidth, height / kSplashDesignHeight);
    bar->setScale(scale);
    bar->setPosition((width - loadingBar->width() * scale) / 2, height - kBarFromBottom * scale);
}

} // namespace game
