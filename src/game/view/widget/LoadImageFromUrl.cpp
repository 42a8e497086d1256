/*
 * Puts a downloaded picture on a button's Up face; `load_` owns the load under way, so a new
 * `begin` can drop it without touching the button.
 */
#include "game/view/widget/LoadImageFromUrl.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/ui/Button.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"

namespace game {

namespace {
constexpr float kWidth = 175, kHeight = 200;
}

LoadImageFromUrl::LoadImageFromUrl() : btn(addChild<eng::Button>()) { btn->resize(kWidth, kHeight); }

LoadImageFromUrl::~LoadImageFromUrl() = default;

void LoadImageFromUrl::setSize(float width, float height) { btn->resize(width, height); }

void LoadImageFromUrl::begin(const std::string& url) {
    Console::debug("LoadImageFromUrl begin : " + url);
    // Tested before the cancel, so an empty address leaves a running load alone.
    if (url.empty()) return;
    // Without this, a slow earlier picture could arrive last and replace the newer one.
    load_.cancelOwned();
    auto* store = MainData::getInstall().assets;
    if (!store) return Console::log("LoadImageFromUrl: no asset store yet");
    store->loadTexture(load_, url, [this, url](eng::Ref<eng::Texture> texture) {
        if (!texture) return Console::log("LoadImageFromUrl failed : " + url);
        btn->setSkin(eng::ButtonState::Up, eng::make<eng::Image>(texture));
    });
}

} // namespace game
