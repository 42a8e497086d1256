/*
 * Sends one HTTP request and reports its end. `sendRequest` encodes the fields, starts the
 * platform request and sets a timer; whichever finishes first sets `ended_`, which makes the other
 * do nothing. An answer or a failure reaches the callback as a JSON outcome and is followed by
 * LOAD_COMPLETE, while a time-out dispatches LOAD_COMPLETE without calling the callback.
 */
#include "game/request/HTTPRequest.h"

#include "engine/core/Context.h"
#include "game/PlatformServices.h"
#include "game/log/Console.h"

namespace game {

namespace {

/// Form encoding: letters, digits and -_.* stay, a blank is "+", anything else %XX.
std::string formEncode(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '*')
            out += char(c);
        else if (c == ' ')
            out += '+';
        else {
            out += '%';
            // The loop variable is unsigned so that bytes above 127 give an index from 0 to 15:
            // "é" in UTF-8 becomes "%C3%A9".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

/// A text made safe to append to a URL: the characters a query may hold stay, others become %XX.
std::string queryEncode(std::string_view s) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // '%' is kept so that text already encoded isn't encoded twice: "a%20b" stays as it is, while
    // a raw blank becomes "%20" and '#' becomes "%23".
    static constexpr std::string_view kKept = "-_.~!$&'()*+,;=:@/?%";
    std::string out;
    for (unsigned char c : s) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            kKept.find(char(c)) != std::string_view::npos)
            out += char(c);
        else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Strings go without the quotes that JSON text would put around them.
std::string variableText(const eng::Json& v) { return v.is_string() ? v.get<std::string>() : eng::writeJson(v); }

} // namespace

// A caller's own "time" field is dropped in favour of `nowMs`: {"a": "x y"} at 5 gives
// "cache=no+cache&a=x+y&time=5".
std::string HTTPRequest::formVariables(const eng::Json& fields, std::int64_t nowMs) {
    std::string out = "cache=no+cache";
    if (fields.is_object())
        for (auto it = fields.begin(); it != fields.end(); ++it)
            if (it.key() != "time") out += "&" + formEncode(it.key()) + "=" + formEncode(variableText(it.value()));
    return out + "&time=" + std::to_string(nowMs);
}

HTTPRequest::~HTTPRequest() {
    if (!ended_ && http_ && id_) http_->cancel(id_);
}

void HTTPRequest::sendRequest(std::string_view method, const std::string& url, const eng::Json& value,
                              Callback callback, double timeOut) {
    auto& ctx = eng::Context::current();
    callback_ = std::move(callback);
    platform::HttpRequest r;
    r.method = std::string(method);
    r.url = url;
    r.headers["pragma"] = "no-cache";
    bool post = r.method == "POST";
    if (post) r.headers["Content-Type"] = "application/x-www-form-urlencoded";
    // A string value is sent as the caller built it, without the cache and time fields.
    std::string data = value.is_string() ? value.get<std::string>() : formVariables(value, ctx.calendarNow());
    if (post)
        r.body = data;
    else if (!data.empty())
        r.url += (url.find('?') == std::string::npos ? "?" : "&") + queryEncode(data);
    // The platform's own limit comes later than ours, so that a time-out is always ours.
    constexpr int kPlatformGraceMs = 5000;
    // With a `timeOut` of 10 seconds the platform gets 15000 ms.
    r.timeoutMs = int(timeOut * 1000) + kPlatformGraceMs;

    http_ = PlatformServices::getInstall().http;
    if (http_) {
        // The answer may arrive after this object is gone, so the lambda holds it weakly.
        eng::WeakRef<HTTPRequest> self(this);
        id_ = http_->request(r, [self](const platform::HttpResponse& response) {
            if (auto* me = self.get()) me->answered(response.status, response.body, response.error);
        });
    } else {
        // Goes through the clock instead of answering on the spot, since `end` cancels `timer_`,
        // which is set only below.
        ctx.clock().after(*this, 0, [this] { answered(0, {}, "no HTTP client"); });
    }
    timer_ = ctx.clock().after(*this, eng::seconds(timeOut), [this] {
        if (ended_) return;
        if (http_ && id_) http_->cancel(id_);
        end();
    });
}

void HTTPRequest::answered(int status, const std::string& body, const std::string& error) {
    if (ended_) return;
    eng::Json outcome = eng::Json::object();
    // Other statuses, redirects included, count as errors and their body is dropped; status 0
    // means no HTTP answer came, so the log shows the error text instead.
    if (status >= 200 && status < 300) {
        outcome["status"] = "true";
        outcome["data"] = body;
    } else {
        outcome["status"] = "IO_ERROR";
        outcome["description"] = "link bị sai rùi";
        Console::log("IO_ERROR - Link này bị sai rùi " + (status ? "HTTP " + std::to_string(status) : error));
    }
    // Ended before the callback runs, so that a callback that starts a new request finds this one done.
    ended_ = true;
    auto callback = std::move(callback_);
    if (callback) callback(outcome);
    end();
}

void HTTPRequest::end() {
    // Needed for the time-out path, where nothing has set it yet; a late answer is then ignored.
    ended_ = true;
    eng::Context::current().clock().cancel(timer_);
    // Releases whatever the callback captured, before listeners are told.
    callback_ = nullptr;
    dispatch(LOAD_COMPLETE);
}

} // namespace game
