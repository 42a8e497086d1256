#pragma once

#include "Image.h"

#include <string>
#include <vector>

namespace art {

/// Lays frames out on a grid, each over a checkerboard and above its name, so that a person can look
/// at a whole atlas at once.
void writeContactSheet(const std::string& title, const std::vector<std::string>& names,
                       const std::vector<const Image*>& images, const std::string& path);

} // namespace art
