#include "game/EmbeddedAssets.h"

#include "engine/assets/AssetManager.h"
#include "game/log/Console.h"

namespace game {

namespace {

struct Picture {
    std::vector<std::string> names;
    const char* file; // without density and extension
    const char* extension;
};

/// The splash's pictures, loaded before the rest so that the splash shows while the rest comes.
const Picture kSplashPictures[] = {
    {{"LoadingTest"}, "assets/splash/LoadingTest", "jpg"},
    {{"loadingBar"}, "assets/splash/loadingBar", "png"},
    {{"spaceBar"}, "assets/splash/spaceBar", "png"},
};

/// Whole pictures, under the names that the views ask for them by.
const Picture kPictures[] = {
    {{"BGHome", "BgPlaying"}, "assets/BGHome", "jpg"},
    {{"particleGold"}, "assets/particle/particleGold", "png"},
    {{"bigExplosion"}, "assets/particle/bigExplosion", "png"},
};

/// The sounds that the web page fetches at start; the other sounds come with the views that play them.
constexpr const char* kWebSounds[] = {"assets/sound/ambience_lobby.mp3", "assets/sound/button_click.mp3"};

} // namespace

eng::ParticleConfig EmbeddedAssets::particle(std::string_view pex, std::string_view name) {
    eng::ParticleConfig config;
    std::string error;
    if (!eng::ParticleConfig::fromPex(pex, config, error)) Console::log("error: " + std::string(name) + " " + error);
    return config;
}

const std::vector<std::string>& EmbeddedAssets::atlases() {
    static const std::vector<std::string> names{"SelectGame",      "SelectGameNew", "IconGame",    "PlayingScreen",
                                                "ScreenDialogNew", "GameShared",    "GiaoDichViz", "VevIdoShared",
                                                "AddMoney",        "EventInGame"};
    return names;
}

std::string EmbeddedAssets::atDensity(const std::string& path, int density) {
    constexpr std::string_view kFolder = "assets/spritesheet/";
    const auto folder = path.rfind(kFolder);
    const auto dot = path.rfind('.');
    if (density <= 1 || folder == std::string::npos || dot == std::string::npos || dot < folder + kFolder.size())
        return path;
    const std::string_view extension = std::string_view(path).substr(dot);
    if (extension != ".png" && extension != ".xml") return path;
    return path.substr(0, dot) + suffix(density) + std::string(extension);
}

void EmbeddedAssets::enqueueSplash(eng::AssetManager& store, const std::string& root, int density) {
    for (const auto& picture : kSplashPictures)
        store.enqueueAs(root + "/" + picture.file + suffix(density) + "." + picture.extension, picture.names);
}

void EmbeddedAssets::releaseSplash(eng::AssetManager& store) {
    for (const auto& picture : kSplashPictures)
        for (const auto& name : picture.names) store.remove(name);
}

void EmbeddedAssets::enqueue(eng::AssetManager& store, const std::string& root, int density, bool web) {
    const std::string at = suffix(density);
    for (const auto& atlas : atlases()) {
        store.enqueue(root + "/assets/spritesheet/" + atlas + at + ".png");
        store.enqueue(root + "/assets/spritesheet/" + atlas + at + ".xml");
    }
    for (const auto& picture : kPictures)
        store.enqueueAs(root + "/" + picture.file + at + "." + picture.extension, picture.names);
    // The win-amount font is a bitmap font whose own size is what it shows at.
    store.enqueue(root + "/assets/font/FontCongTien.fnt");
    store.enqueue(root + "/assets/font/FontCongTien.png");
    if (!web) return store.enqueue(root + "/assets/sound");
    for (const char* sound : kWebSounds) store.enqueue(root + "/" + sound);
}

} // namespace game
