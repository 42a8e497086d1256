#pragma once

#include "Image.h"

#include <cstdint>
#include <optional>
#include <string>

namespace art {

/// Rendered frames kept on disk by the hash of everything that decides their pixels, so that a build
/// draws only what changed. Frames are stored losslessly compressed, and a frame that no build has used for
/// a week is removed. An empty folder name turns the cache off.
class FrameCache {
public:
    explicit FrameCache(std::string where) : folder(std::move(where)) {}

    static uint64_t key(const std::string& svg, int width, int height);
    /// The frame stored under `key`, which counts as used now.
    std::optional<Image> load(uint64_t key) const;
    void store(uint64_t key, const Image& image) const;
    /// Removes the frames unused for longer than a week.
    void prune() const;

private:
    std::string folder;
    std::string path(uint64_t key) const;
};

} // namespace art
