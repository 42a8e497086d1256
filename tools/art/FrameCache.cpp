/*
 * Stores rendered frames as files named by a 64-bit hash of the drawing version, the size and the
 * SVG text. A file is a small header followed by the zlib-compressed pixels. Loading treats a file
 * that is absent, short or undecodable as a miss, so the caller can draw the frame again, and a
 * hit renews the file's modification time. Pruning relies on that time to tell which frames are
 * still in use.
 */
#include "FrameCache.h"

#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace art {

namespace {

// Bump when a change of the tool changes the pixels that it draws for the same source.
constexpr const char* drawingVersion = "art-frame-1";
// Pruning looks for this extension too, so other files in the folder are left alone.
constexpr const char* extension = ".frame";
constexpr auto unusedFor = std::chrono::hours(24 * 7);

// Takes the running hash and returns it, so several pieces can be chained into one key.
uint64_t fnv1a(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ULL;
    return hash;
}

// Written and read as raw memory, so the field order and the machine's byte order are part of the
// file format.
struct Header {
    int32_t width, height;
    uint64_t packedSize;
};

} // namespace

uint64_t FrameCache::key(const std::string& svg, int width, int height) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    hash = fnv1a(hash, drawingVersion, std::strlen(drawingVersion));
    // The size is part of the key because the same SVG drawn at 100 x 50 and at 50 x 100 gives
    // different pixels.
    int size[2] = {width, height};
    hash = fnv1a(hash, size, sizeof size);
    return fnv1a(hash, svg.data(), svg.size());
}

std::string FrameCache::path(uint64_t key) const {
    char name[32];
    // Zero padding gives every name 16 digits: key 255 becomes 00000000000000ff.
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(key));
    return folder + "/" + name + extension;
}

std::optional<Image> FrameCache::load(uint64_t key) const {
    if (folder.empty()) return std::nullopt;
    std::string file = path(key);
    std::ifstream in(file, std::ios::binary);
    Header header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.width <= 0 || header.height <= 0)
        return std::nullopt;
    std::string packed(header.packedSize, '\0');
    if (!in.read(packed.data(), std::streamsize(packed.size()))) return std::nullopt;
    Image image(header.width, header.height);
    // Passed in as the room available and set by uncompress to the bytes produced, so data that
    // unpacks to fewer bytes than the image needs is refused as well.
    uLongf size = uLongf(image.pixels.size() * 4);
    if (uncompress(reinterpret_cast<Bytef*>(image.pixels.data()), &size, reinterpret_cast<const Bytef*>(packed.data()),
                   uLong(packed.size())) != Z_OK ||
        size != image.pixels.size() * 4)
        return std::nullopt;
    std::error_code ignored;
    // Failure is ignored, since the frame itself has been read; it would only look older to
    // prune().
    fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
    return image;
}

void FrameCache::store(uint64_t key, const Image& image) const {
    if (folder.empty()) return;
    uLong raw = uLong(image.pixels.size() * 4);
    // Reserves the header and the worst compressed size in one buffer. The header is filled in
    // afterwards, when the packed size is known, and the unused tail is cut off.
    std::string bytes(sizeof(Header) + compressBound(raw), '\0');
    uLongf packed = uLongf(bytes.size() - sizeof(Header));
    if (compress2(reinterpret_cast<Bytef*>(bytes.data() + sizeof(Header)), &packed,
                  reinterpret_cast<const Bytef*>(image.pixels.data()), raw, Z_BEST_SPEED) != Z_OK)
        return; // a frame that is not cached is only drawn again
    Header header{image.width, image.height, packed};
    std::memcpy(bytes.data(), &header, sizeof header);
    bytes.resize(sizeof(Header) + packed);
    writeFileAtomically(path(key), bytes);
}

void FrameCache::prune() const {
    if (folder.empty() || !fs::is_directory(folder)) return;
    auto oldest = fs::file_time_type::clock::now() - unusedFor;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        if (entry.path().extension() == extension && entry.last_write_time(ignored) < oldest)
            fs::remove(entry.path(), ignored);
}

} // namespace art
