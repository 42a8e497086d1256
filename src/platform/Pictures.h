#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// Decoded pixels: premultiplied RGBA, top row first.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    /// Every pixel has full alpha.
    bool opaque = false;
};

/// What a picture from outside may cost. Both limits are checked before anything is decoded.
struct PictureLimits {
    std::size_t maxBytes = 32u << 20;
    std::int64_t maxPixels = 4096 * 4096;
    int maxSide = 8192;
};

/// The size that a PNG or JPEG file declares in its header; false for anything else or a broken header.
bool pictureSize(const std::uint8_t* bytes, std::size_t size, int& width, int& height);

/// Decodes PNG and JPEG files, which may be hostile. The answer may come before `decode` returns (the
/// desktop decodes at once) or from a later turn of the loop (the browser's decoder).
class Pictures {
public:
    /// `error` is empty on success. The picture is lent for the call: a handler that keeps it or
    /// changes it takes a copy, and one that only uploads it copies nothing.
    using Done = std::function<void(const Picture& picture, const std::string& error)>;
    virtual ~Pictures() = default;
    virtual void decode(std::string bytes, const PictureLimits& limits, Done done) = 0;
    /// The same, for a load that takes many pictures at once: where the platform can, they are decoded
    /// side by side away from the loop's thread, and the answers come from `finish`. By default it
    /// decodes as `decode` does.
    virtual void decodeLater(std::string bytes, const PictureLimits& limits, Done done) {
        decode(std::move(bytes), limits, std::move(done));
    }
    /// Waits for the pictures of `decodeLater` asked for so far and gives their answers, on the
    /// caller's thread.
    virtual void finish() {}
};

/// The platform's decoder.
std::unique_ptr<Pictures> openPictures();

} // namespace platform
