#pragma once

#include "platform/Pictures.h"

#include <deque>
#include <functional>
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
        Done answer = remembering(bytes, std::move(done));
        decoder_->decode(std::move(bytes), limits, std::move(answer));
    }
    void decodeLater(std::string bytes, const PictureLimits& limits, Done done) override {
        // A picture known already is answered by `finish` too, as the decoder would answer it.
        if (auto known = decoded_.find(bytes); known != decoded_.end()) {
            // The remembered pictures are never dropped, so the answer may lend this one later.
            known_.push_back([&picture = known->second, done = std::move(done)] { done(picture, {}); });
            return;
        }
        Done answer = remembering(bytes, std::move(done));
        decoder_->decodeLater(std::move(bytes), limits, std::move(answer));
    }
    void finish() override {
        for (auto answers = std::exchange(known_, {}); auto& answer : answers) answer();
        decoder_->finish();
    }

private:
    Done remembering(const std::string& bytes, Done done) {
        return [this, key = std::make_shared<std::string>(bytes), done = std::move(done)](const Picture& picture,
                                                                                          const std::string& error) {
            if (!error.empty()) return done(picture, error);
            done(decoded_.emplace(std::move(*key), picture).first->second, error);
        };
    }

    std::unique_ptr<Pictures> decoder_;
    std::deque<std::function<void()>> known_;
    std::map<std::string, Picture, std::less<>> decoded_;
};

} // namespace platform
