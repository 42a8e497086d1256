#pragma once

#include "Drawer.h"
#include "Output.h"
#include "Sources.h"

namespace art {

/// Draws every character of a <font> source with the source's body and writes a bitmap font: a
/// BMFont-style XML frame list "font/NAME.fnt" and its page "font/NAME.png", at 1x and 2x. The body draws
/// the character {glyph} at font size {size} with its baseline origin at ({x}, {baseline}).
class FontBuilder {
public:
    FontBuilder(Drawer& drawing, FontBook& fontBook, Output to)
        : drawer(drawing), fonts(fontBook), output(std::move(to)) {}
    void build(const ArtSource& source);

private:
    Drawer& drawer;
    FontBook& fonts;
    Output output;
};

} // namespace art
