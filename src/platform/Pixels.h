#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

/// Multiplies the colour of each of `count` RGBA pixels by its alpha, in place; true when every pixel
/// has full alpha.
bool premultiply(std::uint8_t* rgba, std::size_t count);

/// Copies `count` pixels, exchanging the first and third byte of each (RGBA to BGRA and back).
void swapRedBlue(const std::uint8_t* from, std::uint8_t* to, std::size_t count);

} // namespace platform
