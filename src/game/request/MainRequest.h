#pragma once

#include "engine/core/Json.h"
#include "engine/core/Owner.h"
#include "engine/core/Ref.h"
#include "game/request/HTTPRequest.h"

#include <string>
#include <vector>

namespace game {

/// Starts one HTTPRequest per call and keeps each until it has ended, so several may be in flight and
/// a newer one never cancels an older one. Requests still open when this goes are cancelled.
class MainRequest : public eng::Owner {
public:
    void sendRequest_Get(const std::string& url, const eng::Json& value, HTTPRequest::Callback callback);
    void sendRequest_Post(const std::string& url, const eng::Json& value, HTTPRequest::Callback callback);

    /// The request started last while it is open, else none.
    [[nodiscard]] HTTPRequest* httpRequest() const { return live_.empty() ? nullptr : live_.back().get(); }
    [[nodiscard]] std::size_t openRequests() const { return live_.size(); }

private:
    void start(std::string_view method, const std::string& url, const eng::Json& value, HTTPRequest::Callback callback);

    std::vector<eng::Ref<HTTPRequest>> live_;
};

} // namespace game
