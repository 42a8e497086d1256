#pragma once

#include "engine/display/ParticleSystem.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class AssetManager;
}

namespace game {

/// The files that start-up loads into the asset store: first the splash's pictures, which go with
/// the splash, then what the store keeps for the life of the app: the shared atlases, the home
/// background under its two names, the background music, the win-amount font and the particle
/// textures, and the start-up sounds: on the web the lobby's ambience and the button click,
/// elsewhere every sound of "assets/sound".
class EmbeddedAssets {
public:
    /// Queues the splash's pictures, as `enqueue` does the rest.
    static void enqueueSplash(eng::AssetManager& store, const std::string& root, int density);
    /// Drops the splash's pictures from the store, once the splash has gone.
    static void releaseSplash(eng::AssetManager& store);
    /// Queues all but the splash's pictures, drawn for `density` (1 or 2) pixels per design unit,
    /// from `root`: the install folder, or on the `web` the asset host's "http://" address. A file
    /// that cannot be had is logged by the store and left out.
    static void enqueue(eng::AssetManager& store, const std::string& root, int density, bool web);
    /// An emitter description compiled into the program; one that does not read is logged under
    /// `name` and gives the defaults.
    static eng::ParticleConfig particle(std::string_view pex, std::string_view name);
    /// The atlases of the store, which views find their frames in.
    static const std::vector<std::string>& atlases();
    /// A view's atlas file drawn for `density`: "assets/spritesheet/X@2x.png" for "…/X.png" at 2; any
    /// other path, and every path at 1, as it is.
    static std::string atDensity(const std::string& path, int density);
    /// The name under which the store keeps atlas `name` loaded at `density`.
    static std::string nameAtDensity(const std::string& name, int density) { return name + suffix(density); }

private:
    static std::string suffix(int density) { return density > 1 ? "@" + std::to_string(density) + "x" : ""; }
};

} // namespace game
