#pragma once

#include "platform/Pictures.h"
#include "platform/desktop/DecodeWorkers.h"

#include <memory>

namespace platform {

/// Decodes with SDL2_image: PNG and JPEG only, and only within the limits that the header declares.
/// `decode` answers at once; `decodeLater` hands the picture to a few worker threads, which start with
/// the first such picture and take the largest files first, and `finish` decodes beside them until
/// every picture asked for is in, answering each on its own thread as soon as it is in, in no set
/// order. Nothing but the decoding runs on the workers.
class SdlPictures final : public Pictures {
public:
    SdlPictures();
    ~SdlPictures() override;
    SdlPictures(const SdlPictures&) = delete;
    SdlPictures& operator=(const SdlPictures&) = delete;

    void decode(std::string bytes, const PictureLimits& limits, Done done) override;
    void decodeLater(std::string bytes, const PictureLimits& limits, Done done) override;
    void finish() override;
    /// The same, for callers that want the answer in hand. Safe on any thread.
    static std::string decodeNow(const std::string& bytes, const PictureLimits& limits, Picture& out);

private:
    struct Job {
        std::string bytes;
        PictureLimits limits;
        Done done;
        Picture picture;
        std::string error;
        bool ready = false; // under the workers' lock
    };
    static void decodeJob(Job& job);

    DecodeWorkers<Job> workers_{&SdlPictures::decodeJob};
    DecodeWorkers<Job>::Jobs asked_; // the caller's thread only: every job not yet answered
};

} // namespace platform
