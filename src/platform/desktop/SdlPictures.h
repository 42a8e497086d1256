#pragma once

#include "platform/Pictures.h"

namespace platform {

/// Decodes with SDL2_image, at once: PNG and JPEG only, and only within the limits that the header declares.
class SdlPictures final : public Pictures {
public:
    SdlPictures();
    void decode(std::string bytes, const PictureLimits& limits, Done done) override;
    /// The same, for callers that want the answer in hand.
    static std::string decodeNow(const std::string& bytes, const PictureLimits& limits, Picture& out);
};

} // namespace platform
