#pragma once

#include "engine/core/Json.h"
#include "game/request/BaseSendHttp.h"

#include <string>
#include <string_view>
#include <vector>

namespace game::http {

/// Where a request class sends and what it does with a failed load.
struct Endpoint {
    /// The class name, for the log line.
    std::string_view name;
    /// The endpoint after "/", on the API host unless `host` names another.
    std::string_view path;
    enum class Host { Api, GameList, Rate } host = Host::Api;
    /// After an input/output error, send the same request again at once, up to kMaxAttempts in all.
    bool retry = false;
};

/// The convention of the request classes, written once: `begin` sends GET with `time` and the
/// class's fields; the answer is logged (secrets masked), parsed and handed to `onDocument`; an
/// answer that is no JSON is dropped, a failed load is dropped or retried.
class DocumentRequest : public BaseSendHttp {
public:
    static constexpr int kMaxAttempts = 3;

    explicit DocumentRequest(Endpoint endpoint) : endpoint_(endpoint) {}
    void begin() override;
    void onComplete(const eng::Json& outcome) override;

    [[nodiscard]] std::string url() const;

protected:
    /// The fields beside `time`; none by default.
    virtual eng::Json fields() const { return eng::Json::object(); }
    /// What the class does with the parsed answer; by default it dispatches `complete` {data: document}.
    virtual void onDocument(const eng::Json& document);
    /// The members of the answer that the log must not show.
    virtual std::vector<std::string_view> secretMembers() const { return {}; }
    /// The type of the completion event.
    virtual std::string_view complete() const = 0;

private:
    void send();

    Endpoint endpoint_;
    int attempts_ = 0;
};

} // namespace game::http
