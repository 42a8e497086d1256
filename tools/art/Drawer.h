#pragma once

#include "Expander.h"
#include "FrameCache.h"
#include "Image.h"

#include <vector>

namespace art {

/// One picture to draw from a source element, in design pixels.
struct DrawJob {
    std::string name; // for the inspection copy of its SVG
    const XmlNode* node = nullptr;
    double width = 0;
    double height = 0;
    Vars vars;
};

/// Expands sources into SVG in order, then draws them on several threads at twice the design size,
/// the size of the 2x textures; the 1x textures are made from these by halving. Pictures whose SVG
/// was drawn before come from the cache.
class Drawer {
public:
    static constexpr int scale = 2;

    Drawer(Expander& expanding, const FrameCache& drawnBefore, unsigned threadCount, std::string inspect = {})
        : expander(expanding), cache(drawnBefore), threads(threadCount), svgFolder(std::move(inspect)) {}

    std::vector<Image> draw(const std::vector<DrawJob>& jobs);
    size_t drawnLastTime() const { return drawn; }

private:
    Expander& expander;
    const FrameCache& cache;
    unsigned threads;
    std::string svgFolder; // where to leave each expanded SVG for inspection; none when empty
    size_t drawn = 0;
};

} // namespace art
