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
        jobs.push_back({picture.node,
                        picture.width,
                        picture.height,
                        {{"w", formatNumber(picture.width)}, {"h", formatNumber(picture.height)}}});
    std::vector<Image> images = drawer.draw(jobs);

    std::vector<Image> halves;
    for (size_t i = 0; i < images.size(); ++i) {
        const FrameSource& picture = source.frames[i];
        std::string folder = output.assets + "/" + (picture.folder.empty() ? "" : picture.folder + "/");
        halves.push_back(images[i].halved());
        for (int scale : {1, 2}) {
            const Image& image = scale == 2 ? images[i] : halves.back();
            std::string path = folder + scaledName(picture.name, scale, "." + picture.format);
            if (picture.format == "jpg")
                writeJpeg(image, path, jpegQuality);
            else
                writePng(image, path);
        }
    }
    if (!output.sheets.empty()) {
        std::vector<std::string> names;
        std::vector<const Image*> pointers;
        for (size_t i = 0; i < halves.size(); ++i)
            names.push_back(source.frames[i].name), pointers.push_back(&halves[i]);
        std::string stem = std::filesystem::path(source.path).stem().string();
        writeContactSheet(stem, names, pointers, output.sheets + "/" + stem + ".png");
    }
}

} // namespace art
