#include "Image.h"

#include "ArtError.h"

#include <cairo.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace art {

Rect Image::visibleBounds(int align) const {
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y) >> 24) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return {0, 0, width, height};
    left -= left % align;
    top -= top % align;
    int endX = std::min(width, (right + align) / align * align);
    int endY = std::min(height, (bottom + align) / align * align);
    return {left, top, endX - left, endY - top};
}

Image Image::crop(const Rect& r) const {
    Image out(r.width, r.height);
    for (int y = 0; y < r.height; ++y)
        std::copy_n(&pixels[size_t(r.y + y) * width + r.x], r.width, &out.pixels[size_t(y) * r.width]);
    return out;
}

void Image::blit(const Image& source, int x, int y) {
    for (int row = 0; row < source.height; ++row)
        std::copy_n(&source.pixels[size_t(row) * source.width], source.width, &pixels[size_t(y + row) * width + x]);
}

Image Image::halved() const {
    Image out(width / 2, height / 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            uint32_t quad[4] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1)};
            uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                uint32_t sum = 2;
                for (uint32_t p : quad) sum += (p >> shift) & 0xFF;
                mean |= (sum / 4) << shift;
            }
            out.at(x, y) = mean;
        }
    return out;
}

void writeFileAtomically(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    static std::atomic<int> serial = 0;
    std::string temporary = path + ".part" + std::to_string(getpid()) + "-" + std::to_string(serial++);
    {
        std::ofstream file(temporary, std::ios::binary);
        file.write(bytes.data(), std::streamsize(bytes.size()));
        if (!file) throw ArtError("cannot write " + path);
    }
    std::filesystem::rename(temporary, path);
}

namespace {

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void appendStb(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
}

} // namespace

void writePng(const Image& image, const std::string& path) {
    auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(image.pixels.data()));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4);
    std::string bytes;
    cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendBytes, &bytes);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw ArtError("cannot encode " + path);
    writeFileAtomically(path, bytes);
}

void writeJpeg(const Image& image, const std::string& path, int quality) {
    std::vector<unsigned char> rgb(size_t(image.width) * image.height * 3);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        uint32_t p = image.pixels[i];
        uint32_t alpha = p >> 24;
        for (int c = 0; c < 3; ++c) {
            uint32_t value = (p >> (16 - 8 * c)) & 0xFF;
            rgb[i * 3 + c] = static_cast<unsigned char>(alpha ? std::min<uint32_t>(255, value * 255 / alpha) : 0);
        }
    }
    std::string bytes;
    if (!stbi_write_jpg_to_func(appendStb, &bytes, image.width, image.height, 3, rgb.data(), quality))
        throw ArtError("cannot encode " + path);
    writeFileAtomically(path, bytes);
}

} // namespace art
