#pragma once

#include "ArtError.h"
#include "Image.h"

#include <string>

namespace art {

/// Draws an SVG document into a picture of the given size, the document's view box filling it.
/// Safe to call from several threads at once.
Image renderSvg(const std::string& svg, int width, int height, const Location& where);

} // namespace art
