/*
 * Finds a named drawing in a set of illustrations, reading and parsing the set's JSON on the first
 * request and keeping it for later ones. Aliases are followed to the real drawing, and missing
 * sets or names give no result.
 */
#include "Illustrations.h"

#include "Xml.h"

namespace art {

// Only records the path. Registering a name again has no effect on a set that is already loaded.
void Illustrations::addSet(const std::string& name, const std::string& path) { paths[name] = path; }

std::optional<Illustration> Illustrations::find(const std::string& set, const std::string& name) {
    auto path = paths.find(set);
    if (path == paths.end()) return std::nullopt;
    auto [it, fresh] = loaded.try_emplace(set);
    if (fresh) it->second = nlohmann::json::parse(readFile(path->second));
    const nlohmann::json& root = it->second;
    const auto icons = root.find("icons");
    if (icons == root.end()) return std::nullopt;
    std::string key = name;
    // Aliases are followed for at most four steps, so a cycle of them ends without a result.
    bool mirrored = false;
    // An alias names another drawing, possibly mirrored.
    for (int hops = 0; !icons->contains(key) && hops < 4; ++hops) {
        const auto aliases = root.find("aliases");
        if (aliases == root.end() || !aliases->contains(key)) return std::nullopt;
        const nlohmann::json& alias = (*aliases)[key];
        // Two flips along a chain cancel each other.
        mirrored ^= alias.value("hFlip", false);
        key = alias.value("parent", "");
    }
    if (!icons->contains(key)) return std::nullopt;
    const nlohmann::json& icon = (*icons)[key];
    Illustration out;
    out.body = icon.value("body", "");
    // The drawing's own size wins, then the set's, then 16.
    out.width = icon.value("width", root.value("width", 16.0));
    out.height = icon.value("height", root.value("height", 16.0));
    // Negative scaling sends x to -x, and the shift by the width brings it back into the box: with
    // width 16, x = 3 lands on 13.
    if (mirrored)
        out.body = "<g transform=\"translate(" + std::to_string(out.width) + " 0) scale(-1 1)\">" + out.body + "</g>";
    return out;
}

} // namespace art
