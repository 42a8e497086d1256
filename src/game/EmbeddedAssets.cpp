#include "game/EmbeddedAssets.h"

#include "engine/assets/AssetManager.h"
#include "game/log/Console.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {

namespace {

struct Picture {
    const char* name;
    const char* file; // without density and extension
    const char* extension;
};

/// Whole pictures, named as the views ask for them.
constexpr Picture kPictures[] = {
    {"BGHome", "assets/BGHome", "jpg"},
    {"BgPlaying", "assets/BGHome", "jpg"},
    {"LoadingTest", "assets/splash/LoadingTest", "jpg"},
    {"loadingBar", "assets/splash/loadingBar", "png"},
    {"spaceBar", "assets/splash/spaceBar", "png"},
    {"particleGold", "assets/particle/particleGold", "png"},
    {"bigExplosion", "assets/particle/bigExplosion", "png"},
};

std::string suffix(int density) { return density > 1 ? "@" + std::to_string(density) + "x" : ""; }

bool readAll(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    return true;
}

} // namespace

eng::ParticleConfig EmbeddedAssets::particle(std::string_view pex, std::string_view name) {
    eng::ParticleConfig config;
    std::string error;
    if (!eng::ParticleConfig::fromPex(pex, config, error)) Console::log("error: " + std::string(name) + " " + error);
    return config;
}

const std::vector<std::string>& EmbeddedAssets::atlases() {
    static const std::vector<std::string> names{"SelectGame",    "SelectGameNew", "IconGame",
                                                "PlayingScreen", "PlayingTable",  "PlayingTLMN"};
    return names;
}

void EmbeddedAssets::enqueue(eng::AssetManager& store, const std::string& root, int density) {
    const std::string at = suffix(density);
    for (const auto& atlas : atlases()) {
        store.enqueue(root + "/assets/spritesheet/" + atlas + at + ".png");
        store.enqueue(root + "/assets/spritesheet/" + atlas + at + ".xml");
    }
    // Read here, so that each takes the name the views use rather than its file's.
    for (const auto& picture : kPictures) {
        const std::string path = root + "/" + picture.file + at + "." + picture.extension;
        std::string bytes;
        if (!readAll(path, bytes)) {
            Console::log("error: cannot read " + path);
            continue;
        }
        store.enqueueBytes(picture.name, picture.extension, std::move(bytes));
    }
    // The win-amount font is a bitmap font whose own size is what it shows at.
    store.enqueue(root + "/assets/font/FontCongTien.fnt");
    store.enqueue(root + "/assets/font/FontCongTien.png");
    store.enqueue(root + "/assets/sound");
}

} // namespace game
