/*
 * Converts runs of four-byte pixels, either scaling colour by alpha in place or reordering
 * channels during a copy.
 */
#include "platform/Pixels.h"

#include <bit>
#include <cstring>

namespace platform {

bool premultiply(std::uint8_t* rgba, std::size_t count) {
    bool opaque = true;
    for (std::uint8_t* p = rgba; p != rgba + count * 4; p += 4) {
        const unsigned a = p[3];
        if (a == 255) continue;
        opaque = false;
        // Adding 127 rounds to nearest: colour 3 at alpha 128 gives 511 / 255 = 2, where plain
        // division gives 1.
        p[0] = std::uint8_t((p[0] * a + 127) / 255);
        p[1] = std::uint8_t((p[1] * a + 127) / 255);
        p[2] = std::uint8_t((p[2] * a + 127) / 255);
    }
    return opaque;
}

void swapRedBlue(const std::uint8_t* from, std::uint8_t* to, std::size_t count) {
    // A word at a time, which the compiler turns into vector shuffles.
    static_assert(std::endian::native == std::endian::little);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t v;
        std::memcpy(&v, from + i * 4, 4);
        // Green and alpha stay put while the outer colours trade places: 0x44332211 becomes
        // 0x44112233.
        v = (v & 0xff00ff00u) | ((v >> 16) & 0xffu) | ((v & 0xffu) << 16);
        std::memcpy(to + i * 4, &v, 4);
    }
}

} // namespace platform
