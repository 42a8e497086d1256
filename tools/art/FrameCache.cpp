#include "FrameCache.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace art {

namespace {

// Bump when a change of the tool changes the pixels that it draws for the same source.
constexpr const char* drawingVersion = "art-frame-1";

uint64_t fnv1a(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ULL;
    return hash;
}

} // namespace

uint64_t FrameCache::key(const std::string& svg, int width, int height) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    hash = fnv1a(hash, drawingVersion, std::strlen(drawingVersion));
    int size[2] = {width, height};
    hash = fnv1a(hash, size, sizeof size);
    return fnv1a(hash, svg.data(), svg.size());
}

std::string FrameCache::path(uint64_t key) const {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.rgba", static_cast<unsigned long long>(key));
    return folder + "/" + name;
}

std::optional<Image> FrameCache::load(uint64_t key) const {
    if (folder.empty()) return std::nullopt;
    std::ifstream file(path(key), std::ios::binary);
    int32_t size[2] = {0, 0};
    if (!file.read(reinterpret_cast<char*>(size), sizeof size) || size[0] <= 0 || size[1] <= 0) return std::nullopt;
    Image image(size[0], size[1]);
    if (!file.read(reinterpret_cast<char*>(image.pixels.data()), std::streamsize(image.pixels.size() * 4)))
        return std::nullopt;
    return image;
}

void FrameCache::store(uint64_t key, const Image& image) const {
    if (folder.empty()) return;
    std::string bytes(sizeof(int32_t) * 2 + image.pixels.size() * 4, '\0');
    int32_t size[2] = {image.width, image.height};
    std::memcpy(bytes.data(), size, sizeof size);
    std::memcpy(bytes.data() + sizeof size, image.pixels.data(), image.pixels.size() * 4);
    writeFileAtomically(path(key), bytes);
}

} // namespace art
