#pragma once

#include "Image.h"

#include <string>
#include <vector>

namespace art {

/// Where packing put the rectangles, and the size of the page that holds them.
struct Packing {
    std::vector<Rect> places; // same order as the sizes given, each without its padding
    int width = 0;
    int height = 0;
};

/// Packs rectangles on the narrowest page of 256 to `maxSide` pixels that holds them all, each kept
/// `padding` pixels from its neighbours. Positions and page sides stay multiples of `align`.
/// Throws when they do not fit on a page of maxSide × maxSide.
Packing pack(const std::vector<Rect>& sizes, int padding, int align, int maxSide, const std::string& what);

} // namespace art
