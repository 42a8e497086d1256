/*
 * Wires the parts of one run together and sends each source file to the builder for its kind. The
 * constructor loads the kits and illustration sets that expansion reads, after which build() can
 * take one source after another. The builders share one drawer, and through it the expander and
 * the frame cache.
 */
#include "ArtBuild.h"

#include "AtlasBuilder.h"
#include "FontBuilder.h"
#include "PictureBuilder.h"

#include <chrono>

namespace art {

ArtBuild::ArtBuild(const BuildSettings& given)
    : settings(given), cache(given.cache), expander(kit, illustrations, fonts),
      drawer(expander, cache, given.threads, given.svgs) {
    // The expander already holds references to the kit and the illustrations, so what is loaded
    // here reaches it.
    for (const std::string& path : settings.kits) kit.load(path);
    for (const auto& [name, path] : settings.illustrationSets) illustrations.addSet(name, path);
    cache.prune();
}

std::string ArtBuild::build(const std::string& sourcePath) {
    auto start = std::chrono::steady_clock::now();
    ArtSource source = loadSource(sourcePath);
    switch (source.kind) {
    case ArtSource::Kind::Atlas:
        AtlasBuilder(drawer, settings.output).build(source);
        break;
    case ArtSource::Kind::Pictures:
        PictureBuilder(drawer, settings.output).build(source);
        break;
    case ArtSource::Kind::Font:
        FontBuilder(drawer, fonts, settings.output).build(source);
        break;
    }
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    // A font source is counted by its characters, not by frames.
    size_t count = source.kind == ArtSource::Kind::Font ? codepoints(source.characters).size() : source.frames.size();
    return sourcePath + ": " + std::to_string(count) + " pictures, " + std::to_string(drawer.drawnLastTime()) +
           " drawn, " + std::to_string(ms.count()) + " ms";
}

} // namespace art
