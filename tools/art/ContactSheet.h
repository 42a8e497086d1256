#pragma once

#include "Image.h"

#include <string>
#include <vector>

namespace art {

/// Lays frames out on a grid at 1x, each over a checkerboard and above its name, so that a person can look
/// at a whole atlas at once; `drawn` are the frames as drawn at 2x. A long sheet is cut into pages
/// PATH, PATH-2, PATH-3 and so on.
void writeContactSheet(const std::string& title, const std::vector<std::string>& names, const std::vector<Image>& drawn,
                       const std::string& path);

} // namespace art
