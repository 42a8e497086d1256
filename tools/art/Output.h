#pragma once

#include <string>

namespace art {

/// Where a build writes: the asset folder of the client, and the folder of contact sheets (none when
/// empty).
struct Output {
    std::string assets;
    std::string sheets;
};

/// File names of the two scales of one texture: "NAME" + extension and "NAME@2x" + extension.
inline std::string scaledName(const std::string& name, int scale, const std::string& extension) {
    return name + (scale == 1 ? "" : "@" + std::to_string(scale) + "x") + extension;
}

} // namespace art
