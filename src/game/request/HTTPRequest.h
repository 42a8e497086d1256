#pragma once

#include "engine/core/Clock.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Json.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {
class Http;
}

namespace game {

/// One HTTP request and its outcome. The callback hears at most once: {status "true", data: body} on
/// a 2xx answer, {status "IO_ERROR", description} when the load fails (no answer, or a 4xx or 5xx);
/// at the time-out it hears nothing and a later answer is ignored. "loadComplete" goes out when the
/// request has ended, whichever way.
class HTTPRequest : public eng::Object, public eng::EventDispatcher {
public:
    static constexpr std::string_view LOAD_COMPLETE = "loadComplete";
    using Callback = std::function<void(const eng::Json& outcome)>;

    ~HTTPRequest() override;

    /// `value` is a text, sent unchanged (the POST body, or appended to the GET query), or an object of
    /// fields, sent as form variables: `cache`, the fields, then `time` (the current milliseconds).
    void sendRequest(std::string_view method, const std::string& url, const eng::Json& value, Callback callback,
                     double timeOut = 60);

    /// The form variables of an object value, `time` being the transport's own.
    static std::string formVariables(const eng::Json& fields, std::int64_t nowMs);

private:
    void answered(int status, const std::string& body, const std::string& error);
    void end();

    platform::Http* http_ = nullptr;
    std::uint64_t id_ = 0;
    eng::TimerId timer_ = 0;
    Callback callback_;
    bool ended_ = false;
};

} // namespace game
