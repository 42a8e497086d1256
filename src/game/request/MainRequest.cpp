/*
 * Sends each GET or POST through an HTTPRequest of its own, with start as the shared path: the
 * request is stored in live_, watched for its end, then sent. Its "loadComplete" event takes it
 * out of live_ again, so the vector holds the requests still open.
 */
#include "game/request/MainRequest.h"

#include "engine/core/Context.h"

#include <algorithm>

namespace game {

void MainRequest::sendRequest_Get(const std::string& url, const eng::Json& value, HTTPRequest::Callback callback) {
    start("GET", url, value, std::move(callback));
}

void MainRequest::sendRequest_Post(const std::string& url, const eng::Json& value, HTTPRequest::Callback callback) {
    start("POST", url, value, std::move(callback));
}

void MainRequest::start(std::string_view method, const std::string& url, const eng::Json& value,
                        HTTPRequest::Callback callback) {
    auto request = eng::make<HTTPRequest>();
    // Stored and listened to before it is sent, so that an end reported during sendRequest would
    // still find its entry and remove it.
    live_.push_back(request);
    HTTPRequest* raw = request.get();
    request->addListener(*this, HTTPRequest::LOAD_COMPLETE, [this, raw](const eng::Event&) {
        // Looked up by address because requests may end in any order, not just the newest first.
        auto it = std::find_if(live_.begin(), live_.end(), [raw](const auto& r) { return r.get() == raw; });
        if (it == live_.end()) return;
        // Still delivering its own event: it goes once this turn has unwound.
        eng::Context::current().releaseLater(eng::Ref<eng::Object>(it->get()));
        live_.erase(it);
    });
    request->sendRequest(method, url, value, std::move(callback));
}

} // namespace game
