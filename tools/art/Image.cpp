/*
 * Works on premultiplied ARGB pixels in memory and writes them out as PNG or JPEG. Cropping,
 * copying and halving keep the pixels premultiplied; both writers divide the colours by alpha
 * again, since their formats expect plain colour values. Each encoder collects its output in a
 * string, which then goes to disk through a temporary file and a rename, so a failed encoding
 * leaves an existing file untouched.
 */
#include "Image.h"

#include "ArtError.h"

#include <png.h>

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
    // The bounds start inside out, so the first visible pixel sets all four, and right is still -1
    // when none was found.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (at(x, y) >> 24) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return {0, 0, width, height};
    // The alignment must be positive. With 4, a left edge of 5 moves to 4.
    left -= left % align;
    top -= top % align;
    // The end is exclusive: with an alignment of 4, a last visible column of 7 gives 8 and one of
    // 8 gives 12. Clamping to the image can leave an end that is not a multiple.
    int endX = std::min(width, (right + align) / align * align);
    int endY = std::min(height, (bottom + align) / align * align);
    return {left, top, endX - left, endY - top};
}

// The rectangle must lie within the image, as rows are copied without a bounds check.
Image Image::crop(const Rect& r) const {
    Image out(r.width, r.height);
    for (int y = 0; y < r.height; ++y)
        std::copy_n(&pixels[size_t(r.y + y) * width + r.x], r.width, &out.pixels[size_t(y) * r.width]);
    return out;
}

// Replaces the target pixels, transparent ones included, and does not blend. The source must fit
// at the given place.
void Image::blit(const Image& source, int x, int y) {
    for (int row = 0; row < source.height; ++row)
        std::copy_n(&source.pixels[size_t(row) * source.width], source.width, &pixels[size_t(y + row) * width + x]);
}

Image Image::halved() const {
    // With an odd size the last column or row is dropped: width 5 gives 2.
    Image out(width / 2, height / 2);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            uint32_t quad[4] = {at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1)};
            uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // Starting at 2 rounds the mean to nearest: channel values 1, 1, 0, 0 give 4 / 4 =
                // 1 and not 0. Premultiplied colours can be averaged directly, because transparent
                // pixels add no colour.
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
    // The process id and the counter keep writers in different processes and threads apart. The
    // temporary file sits next to its target, so the rename stays within one folder.
    std::string temporary = path + ".part" + std::to_string(getpid()) + "-" + std::to_string(serial++);
    {
        std::ofstream file(temporary, std::ios::binary);
        file.write(bytes.data(), std::streamsize(bytes.size()));
        if (!file) throw ArtError("cannot write " + path);
    }
    std::filesystem::rename(temporary, path);
}

namespace {

void appendPng(png_structp png, png_bytep data, png_size_t length) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

// Needed because libpng, given no flush function, falls back to one that treats the io pointer as
// a FILE, while here it is a string.
void flushNothing(png_structp) {}

void appendStb(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), size_t(size));
}

} // namespace

void writePng(const Image& image, const std::string& path) {
    // Straight alpha, rounded as cairo rounds it.
    std::vector<png_byte> rows(size_t(image.width) * size_t(image.height) * 4);
    png_bytep out = rows.data();
    for (uint32_t p : image.pixels) {
        const uint32_t alpha = p >> 24;
        for (int c = 0; c < 3; ++c) {
            // The shifts 16, 8 and 0 pick red, green and blue. Adding half of alpha rounds to
            // nearest: value 64 at alpha 128 gives 16384 / 128 = 128.
            const uint32_t value = (p >> (16 - 8 * c)) & 0xFF;
            *out++ = png_byte(alpha ? (value * 255 + alpha / 2) / alpha : 0);
        }
        *out++ = png_byte(alpha);
    }
    std::vector<png_bytep> pointers(size_t(image.height));
    for (int y = 0; y < image.height; ++y) pointers[size_t(y)] = rows.data() + size_t(y) * size_t(image.width) * 4;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw ArtError("cannot encode " + path);
    }
    std::string bytes;
    // Libpng reports errors by jumping back here. The vectors and the string are created before
    // this point so that the jump skips no destructor and they are still released by the throw.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw ArtError("cannot encode " + path);
    }
    png_set_write_fn(png, &bytes, appendPng, flushNothing);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // The client decodes its atlases while the player waits: rows filtered only by their left or upper
    // neighbours decode at nearly twice the speed of the default's choice, which is mostly the
    // predictor of the three, for about the same size at the strongest compression.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE | PNG_FILTER_SUB | PNG_FILTER_UP);
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    writeFileAtomically(path, bytes);
}

// JPEG has no alpha, so it is dropped after the division: a half transparent pixel gets its full
// colour, and a fully transparent one becomes black.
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
