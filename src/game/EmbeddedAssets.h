#pragma once

#include "engine/display/ParticleSystem.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class AssetManager;
}

namespace game {

/// The files that start-up loads into the asset store and keeps for the life of the app: the four
/// shared atlases, the home background under its two names, the background music, the win-amount
/// font, the particle textures and the splash; then the start-up sounds: on the web the lobby's
/// ambience and the button click, elsewhere every sound of "assets/sound".
class EmbeddedAssets {
public:
    /// Queues them, drawn for `density` (1 or 2) pixels per design unit, from `root`: the install
    /// folder, or on the `web` the asset host's "http://" address. A file that cannot be had is
    /// logged by the store and left out.
    static void enqueue(eng::AssetManager& store, const std::string& root, int density, bool web);
    /// An emitter description compiled into the program; one that does not read is logged under
    /// `name` and gives the defaults.
    static eng::ParticleConfig particle(std::string_view pex, std::string_view name);
    /// The atlases of the store, which views find their frames in.
    static const std::vector<std::string>& atlases();
    /// What a file's name carries for `density`: "" at 1, "@2x" at 2.
    static std::string densitySuffix(int density);
};

} // namespace game
