#pragma once

#include "platform/Net.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct emscripten_fetch_t;

namespace platform {

/// HTTP through the browser's fetch. The browser follows redirects and applies its own rules
/// (the answer must allow this page's origin). Answers wait in a queue for `poll()`. A cancelled
/// request is only forgotten: the browser's request runs to its end or its time-out, because
/// closing a fetch in flight frees what the browser still writes to.
class BrowserHttp final : public Http {
public:
    BrowserHttp();
    ~BrowserHttp() override;
    BrowserHttp(const BrowserHttp&) = delete;
    BrowserHttp& operator=(const BrowserHttp&) = delete;

    std::uint64_t request(const HttpRequest& request, Callback done) override;
    void cancel(std::uint64_t id) override;
    void poll() override;

    /// A request under way; public for the browser's callbacks only.
    struct Transfer {
        std::uint64_t id;
        std::size_t maxBytes;
        std::string method, body;
        std::vector<std::string> headerTexts;
        std::vector<const char*> headers;
        std::weak_ptr<BrowserHttp*> owner;
    };
    void finished(std::uint64_t id, HttpResponse response);

private:
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Callback> pending_;
    std::deque<std::pair<std::uint64_t, HttpResponse>> answers_;
    /// What the browser's callbacks reach this object through; gone with it.
    std::shared_ptr<BrowserHttp*> self_;
};

} // namespace platform
