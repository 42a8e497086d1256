/*
 * Has the browser decode PNG and JPEG pictures. `decode()` checks the sizes, files the job under a
 * new id and hands the bytes over; `nimbo_web_picture_done()` later takes the job out by that id,
 * checks and premultiplies the pixels and calls the handler. A picture refused by the checks is
 * answered before `decode()` returns, so callers must be ready for both.
 */
#include "platform/web/WebPictures.h"

#include "platform/Pixels.h"
#include "platform/web/Browser.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>

namespace platform {

namespace {

struct Pending {
    // Only compared, never followed, to find the jobs of a decoder that goes away.
    const WebPictures* owner;
    int width, height;
    Pictures::Done done;
};

/// Decodes under way, by the id that the browser hands back. The browser's answer arrives outside
/// any object, so the table is the file's own.
std::map<int, Pending>& pending() {
    static std::map<int, Pending> table;
    return table;
}
int nextId = 1;

void answer(Pictures::Done& done, const Picture& picture, const std::string& error) {
    // The handler may be running straight from a call by the browser, so its exceptions are
    // stopped and logged here.
    try {
        done(picture, error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pictures: a handler failed: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "pictures: a handler failed\n");
    }
}

} // namespace

WebPictures::~WebPictures() {
    // These handlers are not called; a late answer finds no entry and only frees its pixels.
    std::erase_if(pending(), [this](const auto& entry) { return entry.second.owner == this; });
}

void WebPictures::decode(std::string bytes, const PictureLimits& limits, Done done) {
    if (bytes.size() > limits.maxBytes)
        return answer(done, {}, "picture too large: " + std::to_string(bytes.size()) + " bytes");
    int width = 0, height = 0;
    if (!pictureSize(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), width, height))
        return answer(done, {}, "not a PNG or JPEG picture");
    // Widened before multiplying: 50000 x 50000 is 2500000000, more than an int holds.
    if (width > limits.maxSide || height > limits.maxSide || std::int64_t(width) * height > limits.maxPixels)
        return answer(done, {}, "picture too large: " + std::to_string(width) + "x" + std::to_string(height));
    const int id = nextId++;
    // Filed before the browser is asked, so that the answer finds its entry whenever it comes.
    pending().emplace(id, Pending{this, width, height, std::move(done)});
    nimbo_web_picture_decode(id, bytes.data(), int(bytes.size()));
}

} // namespace platform

/// The browser's answer: straight RGBA pixels (malloc'd, taken here) or an error text.
extern "C" EMSCRIPTEN_KEEPALIVE void nimbo_web_picture_done(int id, std::uint8_t* rgba, int width, int height,
                                                            char* error) {
    using namespace platform;
    // Taken ahead of the lookup, so that the text is dealt with even when the job is gone.
    const std::string why = web::takeText(error).value_or("");
    auto it = pending().find(id);
    if (it == pending().end()) {
        std::free(rgba);
        return;
    }
    // Out of the table before the handler runs, because the handler may start another decode or
    // destroy the decoder, and both change the table.
    Pending job = std::move(it->second);
    pending().erase(it);
    if (!rgba) return answer(job.done, {}, why.empty() ? "picture does not decode" : why);
    // The limits were checked against the declared size only, so other dimensions would slip past
    // them.
    if (width != job.width || height != job.height) {
        std::free(rgba);
        return answer(job.done, {}, "picture is not the size it declares");
    }
    Picture picture;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(rgba, rgba + std::size_t(width) * std::size_t(height) * 4);
    std::free(rgba);
    picture.opaque = premultiply(picture.rgba.data(), std::size_t(width) * std::size_t(height));
    answer(job.done, picture, {});
}

namespace platform {
std::unique_ptr<Pictures> openPictures() { return std::make_unique<WebPictures>(); }
} // namespace platform
