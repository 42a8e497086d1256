#pragma once

#include "Drawer.h"
#include "Expander.h"
#include "FontBook.h"
#include "FrameCache.h"
#include "Illustrations.h"
#include "Kit.h"
#include "Output.h"
#include "Sources.h"

#include <string>
#include <vector>

namespace art {

/// What one run of the art tool is given.
struct BuildSettings {
    std::vector<std::string> kits;
    std::vector<std::pair<std::string, std::string>> illustrationSets; // name, JSON path
    Output output;
    std::string cache;
    std::string svgs; // a folder for the expanded SVG of every picture, to inspect; none when empty
    unsigned threads = 1;
};

/// One run of the art tool: reads the kit once, then builds each source into the asset folder.
class ArtBuild {
public:
    explicit ArtBuild(const BuildSettings& settings);

    /// Builds one source; returns a line that says what was done. Throws ArtError on a fault.
    std::string build(const std::string& sourcePath);

private:
    BuildSettings settings;
    Kit kit;
    Illustrations illustrations;
    FontBook fonts;
    FrameCache cache;
    Expander expander;
    Drawer drawer;
};

} // namespace art
