#include "platform/desktop/SdlPictures.h"

#include "platform/Pixels.h"

#include <SDL_image.h>

#include <cstring>

namespace platform {

std::unique_ptr<Pictures> openPictures() { return std::make_unique<SdlPictures>(); }

SdlPictures::SdlPictures() { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

void SdlPictures::decode(std::string bytes, const PictureLimits& limits, Done done) {
    Picture picture;
    const std::string error = decodeNow(bytes, limits, picture);
    done(picture, error);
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
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return std::string("picture does not convert: ") + SDL_GetError();
    if (rgba->w != width || rgba->h != height) {
        SDL_FreeSurface(rgba);
        return "picture is not the size it declares";
    }

    out.width = width;
    out.height = height;
    out.rgba.resize(std::size_t(width) * std::size_t(height) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < height; ++y)
        std::memcpy(out.rgba.data() + std::size_t(y) * std::size_t(width) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * std::size_t(rgba->pitch),
                    std::size_t(width) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    out.opaque = premultiply(out.rgba.data(), std::size_t(width) * std::size_t(height));
    return {};
}

} // namespace platform
