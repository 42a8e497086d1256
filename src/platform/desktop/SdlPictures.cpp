#include "platform/desktop/SdlPictures.h"

#include "platform/Pixels.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <thread>

namespace platform {

namespace {

/// Threads that decode the pictures of `decodeLater`, leaving a core to the loop.
unsigned workerCount() {
    constexpr unsigned kMostWorkers = 4;
    return std::clamp(std::thread::hardware_concurrency(), 2u, kMostWorkers + 1) - 1;
}

} // namespace

std::unique_ptr<Pictures> openPictures() { return std::make_unique<SdlPictures>(); }

SdlPictures::SdlPictures() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

SdlPictures::~SdlPictures() = default;

void SdlPictures::decode(std::string bytes, const PictureLimits& limits, Done done) {
    Picture picture;
    const std::string error = decodeNow(bytes, limits, picture);
    done(picture, error);
}

void SdlPictures::decodeLater(std::string bytes, const PictureLimits& limits, Done done) {
    auto job = std::make_shared<Job>();
    job->bytes = std::move(bytes);
    job->limits = limits;
    job->done = std::move(done);
    asked_.push_back(job);
    // The largest files first: the last picture to come in, which the caller waits for, is then a
    // small one rather than a big atlas begun late.
    const std::size_t size = job->bytes.size();
    workers_.push(std::move(job), workerCount(), [size](const Job& waiting) { return waiting.bytes.size() < size; });
}

void SdlPictures::decodeJob(Job& job) {
    job.error = decodeNow(job.bytes, job.limits, job.picture);
    job.bytes = {};
}

void SdlPictures::finish() {
    // Each picture is answered as soon as it is in, so that the caller uploads one while the workers
    // decode the others; meanwhile this thread decodes the smallest files. An answer may ask for
    // more pictures: those wait for the next call.
    auto asked = std::exchange(asked_, {});
    while (!asked.empty()) {
        const std::shared_ptr<Job> job = workers_.takeReady(asked);
        // Its pixels go with it, before the next answer.
        job->done(job->picture, job->error);
    }
}

std::string SdlPictures::decodeNow(const std::string& bytes, const PictureLimits& limits, Picture& out) {
    out = {};
    if (bytes.size() > limits.maxBytes) return "picture too large: " + std::to_string(bytes.size()) + " bytes";
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int width = 0, height = 0;
    if (!pictureSize(data, bytes.size(), width, height)) return "not a PNG or JPEG picture";
    if (width > limits.maxSide || height > limits.maxSide || std::int64_t(width) * height > limits.maxPixels)
        return "picture too large: " + std::to_string(width) + "x" + std::to_string(height);

    SDL_RWops* in = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SDL_Surface* decoded = data[0] == 0x89 ? IMG_LoadPNG_RW(in) : IMG_LoadJPG_RW(in);
    SDL_RWclose(in);
    if (!decoded) return std::string("picture does not decode: ") + IMG_GetError();
    // A PNG with alpha comes as RGBA already, and is taken as it is rather than copied once more.
    SDL_Surface* rgba = decoded->format->format == SDL_PIXELFORMAT_RGBA32
                            ? decoded
                            : SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba != decoded) SDL_FreeSurface(decoded);
    if (!rgba) return std::string("picture does not convert: ") + SDL_GetError();
    if (rgba->w != width || rgba->h != height) {
        SDL_FreeSurface(rgba);
        return "picture is not the size it declares";
    }

    out.width = width;
    out.height = height;
    const std::size_t row = std::size_t(width) * 4;
    SDL_LockSurface(rgba);
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    if (std::size_t(rgba->pitch) == row) {
        out.rgba.assign(pixels, pixels + row * std::size_t(height));
    } else {
        out.rgba.resize(row * std::size_t(height));
        for (int y = 0; y < height; ++y)
            std::memcpy(out.rgba.data() + std::size_t(y) * row, pixels + std::size_t(y) * std::size_t(rgba->pitch),
                        row);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    out.opaque = premultiply(out.rgba.data(), std::size_t(width) * std::size_t(height));
    return {};
}

} // namespace platform
