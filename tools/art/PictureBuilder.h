#pragma once

#include "Drawer.h"
#include "Output.h"
#include "Sources.h"

namespace art {

/// Draws each <picture> of a source as a file of its own, "FOLDER/NAME.png" or ".jpg", at 1x and 2x.
class PictureBuilder {
public:
    PictureBuilder(Drawer& drawing, Output to) : drawer(drawing), output(std::move(to)) {}
    void build(const ArtSource& source);

private:
    Drawer& drawer;
    Output output;
};

} // namespace art
