#pragma once

#include "platform/Pictures.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace platform {

/// A decoder that remembers what it decoded, for programs that load the same pictures again and
/// again (the tour's fault runs, the tests that open every screen many times). Failures are not kept.
class RememberingPictures final : public Pictures {
public:
    explicit RememberingPictures(std::unique_ptr<Pictures> decoder) : decoder_(std::move(decoder)) {}

    void decode(std::string bytes, const PictureLimits& limits, Done done) override {
        if (auto known = decoded_.find(bytes); known != decoded_.end()) return done(known->second, {});
        auto key = std::make_shared<std::string>(bytes);
        decoder_->decode(std::move(bytes), limits,
                         [this, key, done = std::move(done)](const Picture& picture, const std::string& error) {
                             if (!error.empty()) return done(picture, error);
                             done(decoded_.emplace(std::move(*key), picture).first->second, error);
                         });
    }

private:
    std::unique_ptr<Pictures> decoder_;
    std::map<std::string, Picture, std::less<>> decoded_;
};

} // namespace platform
