/*
 * Reads a picture's dimensions straight from its header bytes, so no pixel is decoded. The PNG
 * layout is tried first, then the JPEG marker walk, and both compare offsets with the byte count
 * before reading.
 */
#include "platform/Pictures.h"

#include <algorithm>

namespace platform {

namespace {

unsigned be16(const std::uint8_t* p) { return unsigned(p[0]) << 8 | p[1]; }
std::uint32_t be32(const std::uint8_t* p) { return std::uint32_t(be16(p)) << 16 | be16(p + 2); }

bool pngSize(const std::uint8_t* b, std::size_t size, int& width, int& height) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size < 24 || !std::equal(kSignature, kSignature + 8, b)) return false;
    // IHDR must come first; width sits at offset 16 and height at 20, so 24 bytes suffice.
    if (be32(b + 8) != 13 || !std::equal(b + 12, b + 16, "IHDR")) return false;
    const std::uint32_t w = be32(b + 16), h = be32(b + 20);
    // The upper bound keeps both casts to int from going negative.
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return false;
    width = int(w);
    height = int(h);
    return true;
}

// Walks the markers to the first start of frame.
bool jpegSize(const std::uint8_t* b, std::size_t size, int& width, int& height) {
    if (size < 4 || b[0] != 0xff || b[1] != 0xd8) return false;
    std::size_t at = 2;
    while (at + 4 <= size) {
        if (b[at] != 0xff) return false;
        const std::uint8_t marker = b[at + 1];
        // Extra 0xff bytes may pad a marker, so step one byte only.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        // These markers carry no length field.
        if (marker == 0xd8 || marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        // The length counts its own two bytes: at 2 with length 16, the next marker is at 20.
        const unsigned length = be16(b + at + 2);
        if (length < 2) return false;
        // 0xc4, 0xc8 and 0xcc lie within the range but don't start a frame.
        const bool startOfFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startOfFrame) {
            if (at + 9 > size || length < 7) return false;
            height = int(be16(b + at + 5));
            width = int(be16(b + at + 7));
            return width > 0 && height > 0;
        }
        at += 2 + length;
    }
    return false;
}

} // namespace

bool pictureSize(const std::uint8_t* bytes, std::size_t size, int& width, int& height) {
    return pngSize(bytes, size, width, height) || jpegSize(bytes, size, width, height);
}

} // namespace platform
