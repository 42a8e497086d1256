/*
 * Runs HTTP requests through Emscripten's fetch and hands each answer to its callback from
 * `poll()`, not from the browser's own callbacks. `request` files the callback under a fresh id
 * and starts a fetch with a heap-held `Transfer`; `done` turns the result into an `HttpResponse`,
 * and `finished` queues it under that id. The pending map decides delivery: an answer whose id has
 * gone from it is dropped.
 */
#include "platform/web/BrowserHttp.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

void done(emscripten_fetch_t* fetch, bool success) {
    std::unique_ptr<BrowserHttp::Transfer> t(static_cast<BrowserHttp::Transfer*>(fetch->userData));
    HttpResponse response;
    if (fetch->numBytes > t->maxBytes) {
        response.error = "the answer is larger than " + std::to_string(t->maxBytes) + " bytes";
    } else {
        // The browser gives status 0 for a refused, unreachable, timed-out or disallowed request.
        response.status = fetch->status;
        if (fetch->data) response.body.assign(fetch->data, std::size_t(fetch->numBytes));
        if (!success || fetch->status == 0) {
            response.error = fetch->statusText[0] ? fetch->statusText : "no answer";
            if (fetch->status == 0) response.body.clear();
        }
    }
    emscripten_fetch_close(fetch);
    // The lock fails once the `BrowserHttp` is destroyed, so a late answer is dropped instead of
    // reaching a dead object.
    if (auto owner = t->owner.lock()) (*owner)->finished(t->id, std::move(response));
}

void succeeded(emscripten_fetch_t* fetch) { done(fetch, true); }
void failed(emscripten_fetch_t* fetch) { done(fetch, false); }

} // namespace

BrowserHttp::BrowserHttp() : self_(std::make_shared<BrowserHttp*>(this)) {}

BrowserHttp::~BrowserHttp() = default;

std::uint64_t BrowserHttp::request(const HttpRequest& request, Callback callback) {
    const std::uint64_t id = nextId_++;
    pending_[id] = std::move(callback);
    if (!(request.url.starts_with("http://") || request.url.starts_with("https://"))) {
        // A refusal is queued like an answer, so the callback runs from `poll()`, after the caller
        // has the id.
        answers_.emplace_back(id, HttpResponse{0, {}, "only http and https addresses are loaded"});
        return id;
    }

    auto t = std::make_unique<Transfer>();
    t->id = id;
    t->maxBytes = request.maxBytes;
    t->method = request.method;
    t->body = request.body;
    t->owner = self_;
    for (const auto& [name, value] : request.headers) {
        t->headerTexts.push_back(name);
        t->headerTexts.push_back(value);
    }
    // Pointers are taken only after the last text is added, since growth of `headerTexts` moves
    // the strings and could leave earlier `c_str()` results dangling.
    for (const auto& text : t->headerTexts) t->headers.push_back(text.c_str());
    t->headers.push_back(nullptr);

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, t->method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = unsigned(std::max(0, request.timeoutMs));
    attr.requestHeaders = t->headers.data();
    if (!t->body.empty()) {
        attr.requestData = t->body.data();
        attr.requestDataSize = t->body.size();
    }
    attr.onsuccess = succeeded;
    attr.onerror = failed;
    attr.userData = t.get();
    if (emscripten_fetch(&attr, request.url.c_str()))
        t.release(); // the browser's callbacks own it now
    else
        answers_.emplace_back(id, HttpResponse{0, {}, "the browser refused the request"});
    return id;
}

void BrowserHttp::cancel(std::uint64_t id) { pending_.erase(id); }

void BrowserHttp::finished(std::uint64_t id, HttpResponse response) { answers_.emplace_back(id, std::move(response)); }

void BrowserHttp::poll() {
    // The count is fixed at the start: with two answers queued, a third that a callback adds waits
    // for the next poll. The empty check covers a callback that itself calls `poll()`.
    for (std::size_t n = answers_.size(); n > 0 && !answers_.empty(); --n) {
        auto [id, response] = std::move(answers_.front());
        answers_.pop_front();
        auto it = pending_.find(id);
        if (it == pending_.end()) continue; // cancelled
        Callback callback = std::move(it->second);
        // Erased before the call, so that the callback may itself call `request` or `cancel`.
        pending_.erase(it);
        if (callback) callback(response);
    }
}

} // namespace platform
