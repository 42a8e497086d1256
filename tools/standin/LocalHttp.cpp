#include "LocalHttp.h"

namespace standin {

namespace {

/// The path and query of an http(s) URL; empty for anything else.
std::string targetOf(const std::string& url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (url.rfind(scheme, 0) != 0) continue;
        const auto slash = url.find('/', scheme.size());
        return slash == std::string::npos ? "/" : url.substr(slash);
    }
    return {};
}

} // namespace

std::uint64_t LocalHttp::request(const platform::HttpRequest& request, Callback done) {
    const auto id = nextId_++;
    pending_.emplace(id, Pending{request, std::move(done)});
    return id;
}

void LocalHttp::poll() {
    // Only what was asked before this poll; a callback may ask again or cancel what is still due.
    const auto end = nextId_;
    while (!pending_.empty() && pending_.begin()->first < end) {
        auto node = pending_.extract(pending_.begin());
        Pending& p = node.mapped();
        platform::HttpResponse response;
        const std::string target = targetOf(p.request.url);
        if (target.empty()) {
            response.error = "unsupported URL";
        } else {
            asked_.push_back(p.request.method + " " + target);
            auto answer = standin_.http(p.request.method, target, p.request.body);
            response.status = answer.status;
            if (answer.body.size() > p.request.maxBytes) {
                response.status = 0;
                response.error = "body larger than " + std::to_string(p.request.maxBytes) + " bytes";
            } else {
                response.body = std::move(answer.body);
                if (!response.ok()) response.error = "HTTP status " + std::to_string(answer.status);
            }
        }
        if (p.done) p.done(response);
    }
}

} // namespace standin
