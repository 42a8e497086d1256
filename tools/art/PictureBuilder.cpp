/*
 * Draws the pictures of one source and writes each as two files. All frames become draw jobs
 * first, so the drawer gets them in one batch. Images are matched to frames by index, so jobs must
 * keep the order of the frames.
 */
#include "PictureBuilder.h"

#include "ContactSheet.h"
#include "Expression.h"

#include <filesystem>

namespace art {

namespace {

constexpr int jpegQuality = 90;

} // namespace

void PictureBuilder::build(const ArtSource& source) {
    std::vector<DrawJob> jobs;
    for (const FrameSource& picture : source.frames)
        jobs.push_back({picture.name,
                        picture.node,
                        picture.width,
                        picture.height,
                        {{"w", formatNumber(picture.width)}, {"h", formatNumber(picture.height)}}});
    std::vector<Image> images = drawer.draw(jobs);

    for (size_t i = 0; i < images.size(); ++i) {
        const FrameSource& picture = source.frames[i];
        std::string folder = output.assets + "/" + (picture.folder.empty() ? "" : picture.folder + "/");
        Image half = images[i].halved();
        for (int scale : {1, 2}) {
            const Image& image = scale == 2 ? images[i] : half;
            std::string path = folder + scaledName(picture.name, scale, "." + picture.format);
            if (picture.format == "jpg")
                writeJpeg(image, path, jpegQuality);
            else
                writePng(image, path);
        }
    }
    if (!output.sheets.empty()) {
        std::vector<std::string> names;
        for (const FrameSource& picture : source.frames) names.push_back(picture.name);
        // The sheet takes the source's file name: menu.xml gives menu.png.
        std::string stem = std::filesystem::path(source.path).stem().string();
        writeContactSheet(stem, names, images, output.sheets + "/" + stem + ".png");
    }
}

} // namespace art
