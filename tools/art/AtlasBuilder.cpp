/*
 * Turns the frames of a source into one packed texture and the XML list that tells where each
 * frame sits. Sizes are checked first, then the frames are drawn in one batch, trimmed, packed and
 * copied onto the texture. Frames, images, rectangles and places run in parallel: index i means
 * the same frame in each, so their order must not change along the way. Geometry is kept in 2x
 * pixels and scaled only when the list is written.
 */
#include "AtlasBuilder.h"

#include "ContactSheet.h"
#include "Packer.h"

#include <cmath>

namespace art {

namespace {

constexpr int maxTextureSide = 4096;
constexpr int padding = 4; // 2x pixels between frames; halving keeps 2

const std::string frameSuffix = "0000";

struct Placed {
    std::string name;
    Rect atlas;     // where the trimmed pixels sit on the texture
    Rect trimmed;   // the trimmed pixels inside the frame
    int frameWidth; // the frame's full size
    int frameHeight;
};

// Runs before any drawing. A side of 2048 design pixels becomes 4096 and just fits, while 2049
// becomes 4098 and is refused. Whole sizes also keep the int casts for w and h in build() exact.
void checkSize(const FrameSource& frame) {
    if (frame.width != std::floor(frame.width) || frame.height != std::floor(frame.height))
        throw ArtError(frame.node->where, "an atlas frame has a whole number of pixels each way");
    if (std::max(frame.width, frame.height) * Drawer::scale > maxTextureSide)
        throw ArtError(frame.node->where, "frame '" + frame.name + "' is larger than a texture of " +
                                              std::to_string(maxTextureSide) + " at 2x");
}

std::string frameList(const std::string& image, int scale, const std::vector<Placed>& placed) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" + image + "\" scale=\"" +
                      std::to_string(scale) + "\">\n";
    // Numbers come in at 2x: 48 is written as 24 for scale 1 and as 48 for scale 2. The
    // multiplication must come first, since scale / Drawer::scale alone is 0 at 1x.
    auto number = [&](int value) { return std::to_string(value * scale / Drawer::scale); };
    for (const Placed& p : placed) {
        xml += "    <SubTexture name=\"" + escapeXml(p.name) + "\" x=\"" + number(p.atlas.x) + "\" y=\"" +
               number(p.atlas.y) + "\" width=\"" + number(p.atlas.width) + "\" height=\"" + number(p.atlas.height) +
               "\"";
        bool trimmed = p.trimmed.width != p.frameWidth || p.trimmed.height != p.frameHeight;
        // The frame's origin is given relative to the trimmed pixels, hence the minus: pixels that
        // start 12 in from the left give frameX -12 at 2x and -6 at 1x.
        if (trimmed)
            xml += " frameX=\"" + number(-p.trimmed.x) + "\" frameY=\"" + number(-p.trimmed.y) + "\" frameWidth=\"" +
                   number(p.frameWidth) + "\" frameHeight=\"" + number(p.frameHeight) + "\"";
        xml += "/>\n";
    }
    return xml + "</TextureAtlas>\n";
}

} // namespace

void AtlasBuilder::build(const ArtSource& source) {
    std::vector<DrawJob> jobs;
    for (const FrameSource& frame : source.frames) {
        checkSize(frame);
        jobs.push_back({source.name + "." + frame.name,
                        frame.node,
                        frame.width,
                        frame.height,
                        {{"w", std::to_string(int(frame.width))}, {"h", std::to_string(int(frame.height))}}});
    }
    std::vector<Image> images = drawer.draw(jobs);

    std::vector<Placed> placed;
    std::vector<Rect> sizes;
    for (size_t i = 0; i < images.size(); ++i) {
        const FrameSource& frame = source.frames[i];
        Rect keep = frame.trim ? images[i].visibleBounds(Drawer::scale) : Rect{0, 0, images[i].width, images[i].height};
        placed.push_back(
            {frame.exact ? frame.name : frame.name + frameSuffix, {}, keep, images[i].width, images[i].height});
        sizes.push_back(keep);
    }
    Packing packing = pack(sizes, padding, Drawer::scale, maxTextureSide, "atlas " + source.name);

    Image texture(packing.width, packing.height);
    for (size_t i = 0; i < images.size(); ++i) {
        placed[i].atlas = packing.places[i];
        texture.blit(images[i].crop(placed[i].trimmed), placed[i].atlas.x, placed[i].atlas.y);
    }
    std::string folder = output.assets + "/spritesheet/";
    // The finished texture is halved, not each frame, so places on it are half the 2x ones, as the
    // 1x list states.
    Image small = texture.halved();
    for (int scale : {1, 2}) {
        std::string png = scaledName(source.name, scale, ".png");
        writePng(scale == 2 ? texture : small, folder + png);
        writeFileAtomically(folder + scaledName(source.name, scale, ".xml"), frameList(png, scale, placed));
    }

    if (!output.sheets.empty()) {
        std::vector<std::string> names;
        for (const FrameSource& frame : source.frames) names.push_back(frame.name);
        // The sheet gets the whole frames, before trimming, and their names without the suffix.
        writeContactSheet(source.name, names, images, output.sheets + "/" + source.name + ".png");
    }
}

} // namespace art
