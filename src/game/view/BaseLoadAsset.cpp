#include "game/view/BaseLoadAsset.h"

#include "game/AddLoadDestopMobileLink.h"
#include "game/Config/ConfigFlatform.h"
#include "game/model/MainData.h"
#include "game/view/ControllLoading.h"
#include "game/view/GameAssets.h"
#include "game/view/ScreenSize.h"

namespace game {

namespace {
/// The web build fetches a view's files from the asset host; the others read the install folder.
std::string sourceOf(const std::string& path) {
    const auto& data = MainData::getInstall();
    if (data.flatform == ConfigFlatform::WEB) return "http://" + data.domain + "/" + path;
    return AddLoadDestopMobileLink::addLoad(path);
}
} // namespace

BaseLoadAsset::BaseLoadAsset() = default;

void BaseLoadAsset::addAtlas(const std::string& name) {
    arrSource.push_back("assets/spritesheet/" + name + ".png");
    arrSource.push_back("assets/spritesheet/" + name + ".xml");
    arrRemoveSource.push_back(name);
}

void BaseLoadAsset::layBackdrop(eng::Node& backdrop) const {
    const auto& stage = ScreenSize::getInstall();
    backdrop.setScale(float(mainData.scaleMax));
    backdrop.setPosition((stage.width - backdrop.width()) / 2, (stage.height - backdrop.height()) / 2);
}

void BaseLoadAsset::layAcrossTop(eng::Node& content, float designWidth) const {
    const float scaleMin = float(mainData.scaleMin);
    content.setScale(scaleMin);
    content.setPosition((ScreenSize::getInstall().width - designWidth * scaleMin) / 2, 0);
}
// Gone before its files were in, what already arrived goes with its holds.
BaseLoadAsset::~BaseLoadAsset() = default;

void BaseLoadAsset::loadAsset() {
    ControllLoading::getInstall().showLoading();
    auto& assets = GameAssets::getInstall();
    for (const auto& name : arrRemoveSource) held_.push_back(assets.hold(name));
    // The load is owned by this view: one that has gone never completes, so it builds nothing and
    // never hides the overlay of the screen that replaced it.
    std::vector<std::string> sources;
    for (const auto& path : arrSource) sources.push_back(sourceOf(path));
    GameAssets::getInstall().load(sources, *this, [this] { loaded(); });
}

void BaseLoadAsset::loaded() {
    if (!onStage()) {
        // Left the stage while loading: keep no atlas, and leave the overlay to whoever shows now.
        removeAsset();
        return;
    }
    ControllLoading::getInstall().hideLoading();
    onCompleteResource();
}

void BaseLoadAsset::removeAsset() { held_.clear(); }

} // namespace game
