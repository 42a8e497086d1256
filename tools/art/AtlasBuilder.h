#pragma once

#include "Drawer.h"
#include "Output.h"
#include "Sources.h"

namespace art {

/// Draws the frames of an <atlas> source, trims and packs them, and writes the texture and its frame
/// list at 1x and 2x ("spritesheet/NAME.png", ".xml", "NAME@2x.png", ".xml") and, when asked, a contact
/// sheet. Frame names take the suffix "0000" unless the frame is marked exact.
class AtlasBuilder {
public:
    AtlasBuilder(Drawer& drawing, Output to) : drawer(drawing), output(std::move(to)) {}
    void build(const ArtSource& source);

private:
    Drawer& drawer;
    Output output;
};

} // namespace art
