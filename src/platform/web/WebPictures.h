#pragma once

#include "platform/Pictures.h"

namespace platform {

/// Pictures decoded by the browser, which answers on a later turn. The declared size and the limits
/// are checked before the bytes reach the browser, and the decoded size must match. Answers for a
/// decoder that has gone are dropped.
class WebPictures final : public Pictures {
public:
    WebPictures() = default;
    ~WebPictures() override;
    WebPictures(const WebPictures&) = delete;
    WebPictures& operator=(const WebPictures&) = delete;

    void decode(std::string bytes, const PictureLimits& limits, Done done) override;
};

} // namespace platform
