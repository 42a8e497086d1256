#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

/// A rectangle of pixels.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in memory: premultiplied ARGB words, as the renderer draws them.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h), 0) {}

    uint32_t& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    uint32_t at(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// The smallest rectangle holding every pixel that is not fully transparent, its edges moved outwards
    /// to multiples of `align`; the whole image when nothing shows.
    Rect visibleBounds(int align) const;
    Image crop(const Rect& r) const;
    void blit(const Image& source, int x, int y);
    /// Half the size in each direction, each pixel the mean of four.
    Image halved() const;
};

void writePng(const Image& image, const std::string& path);
void writeJpeg(const Image& image, const std::string& path, int quality);

/// Writes bytes to a path through a temporary file, so that readers never see half a file.
void writeFileAtomically(const std::string& path, const std::string& bytes);

} // namespace art
