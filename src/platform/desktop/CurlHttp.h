#pragma once

#include "platform/Net.h"

#include <map>
#include <memory>

namespace platform {

/// The desktop HTTP client, over one libcurl multi handle that `poll()` drives without waiting.
/// Bodies are capped as they arrive, since a declared size does not bound a chunked answer.
class CurlHttp final : public Http {
public:
    CurlHttp();
    ~CurlHttp() override;
    CurlHttp(const CurlHttp&) = delete;
    CurlHttp& operator=(const CurlHttp&) = delete;

    std::uint64_t request(const HttpRequest& request, Callback done) override;
    void cancel(std::uint64_t id) override;
    void poll() override;

private:
    struct Transfer;
    void* multi_;
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers_;
};

} // namespace platform
