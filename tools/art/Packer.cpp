/*
 * Finds a page for a set of rectangles by trying widths from 256 upwards, doubling each time. Each
 * attempt pads and aligns the sizes and hands them to stb_rect_pack. The places returned carry the
 * original sizes, so padding lies right of and below each one.
 */
#include "Packer.h"

#include "ArtError.h"

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace art {

namespace {

int roundUp(int value, int step) { return (value + step - 1) / step * step; }

bool tryPack(const std::vector<Rect>& sizes, int padding, int align, int side, int maxSide, Packing& out) {
    std::vector<stbrp_rect> rects(sizes.size());
    for (size_t i = 0; i < sizes.size(); ++i) {
        rects[i].id = int(i);
        rects[i].w = roundUp(sizes[i].width + padding, align);
        rects[i].h = roundUp(sizes[i].height + padding, align);
    }
    // One node per pixel of width lets stb place rectangles without coarsening their widths.
    std::vector<stbrp_node> nodes(static_cast<size_t>(side));
    stbrp_context context;
    stbrp_init_target(&context, side, maxSide, nodes.data(), side);
    if (!stbrp_pack_rects(&context, rects.data(), int(rects.size()))) return false;
    out.places.assign(sizes.size(), {});
    int height = 0;
    for (const auto& r : rects) {
        out.places[size_t(r.id)] = {r.x, r.y, sizes[size_t(r.id)].width, sizes[size_t(r.id)].height};
        height = std::max(height, r.y + r.h);
    }
    out.width = side;
    out.height = roundUp(std::max(height, align), align);
    // The target is maxSide high at every width, so a layout may fit yet be too tall: 256 wide and
    // 300 high is refused, and 512 comes next.
    return out.height <= side || side == maxSide;
}

} // namespace

Packing pack(const std::vector<Rect>& sizes, int padding, int align, int maxSide, const std::string& what) {
    Packing out;
    for (int side = 256; side <= maxSide; side *= 2)
        if (tryPack(sizes, padding, align, side, maxSide, out)) return out;
    throw ArtError(what + " does not fit on a texture of " + std::to_string(maxSide) + " × " + std::to_string(maxSide) +
                   ": split it");
}

} // namespace art
