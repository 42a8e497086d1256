/*
 * Runs HTTP requests on one curl multi handle, each as a `Transfer` kept in `transfers_` under its
 * id. `request` sets up an easy handle and registers it, and the bytes then move inside `poll`,
 * where `Transfer::receive` gathers the body. Finished transfers leave the map before their
 * callbacks run. The id travels through curl as the easy handle's private value, which is how a
 * completion finds its map entry again.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace platform {

// Holds what curl keeps raw pointers to during a request: the error buffer, the header list and
// the object itself as write target. It must therefore stay at one address, which the `unique_ptr`
// in the map ensures even when ownership moves.
struct CurlHttp::Transfer {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    Callback done;
    char error[CURL_ERROR_SIZE] = {};

    // The easy handle goes before the header list it refers to, and must already be out of the
    // multi handle by then.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    // Curl takes a return value other than `n` as a write error and ends the transfer; `tooLarge`
    // lets `poll` tell that from other errors. With `maxBytes` 1000 and 900 bytes held, a piece of
    // 100 is kept, while one of 101 is refused whole.
    static std::size_t receive(char* data, std::size_t size, std::size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const std::size_t n = size * count;
        if (t.body.size() + n > t.maxBytes) {
            t.tooLarge = true;
            return 0; // aborts the transfer
        }
        t.body.append(data, n);
        return n;
    }
};

namespace {
CURLM* asMulti(void* multi) { return static_cast<CURLM*>(multi); }
} // namespace

CurlHttp::CurlHttp() : multi_(curl_multi_init()) {}

// Handles are detached first, then freed, and the multi handle goes last. Callbacks of unfinished
// requests are destroyed without being called.
CurlHttp::~CurlHttp() {
    for (auto& [id, t] : transfers_) curl_multi_remove_handle(asMulti(multi_), t->easy);
    transfers_.clear();
    curl_multi_cleanup(asMulti(multi_));
}

std::uint64_t CurlHttp::request(const HttpRequest& request, Callback done) {
    auto t = std::make_unique<Transfer>();
    t->id = nextId_++;
    t->maxBytes = request.maxBytes;
    t->done = std::move(done);
    t->easy = curl_easy_init();
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<char*>(std::uintptr_t(t->id)));
    curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for its timeouts, which do not mix with a process that runs
    // several threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(request.timeoutMs));
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(request.maxBytes));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, ""); // the cap counts decoded bytes
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    if (request.method == "POST") {
        // The size must be set before the copy, since curl copies that many bytes and a body with
        // a zero byte in it would otherwise be cut there. The copy is needed because the transfer
        // outlives this call and the caller's `request` may not.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    } else if (request.method != "GET") {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    for (const auto& [name, value] : request.headers)
        t->headers = curl_slist_append(t->headers, (name + ": " + value).c_str());
    // Curl does not copy the list, so it stays with the transfer until the easy handle is gone.
    if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_multi_add_handle(asMulti(multi_), e);
    const auto id = t->id;
    transfers_.emplace(id, std::move(t));
    return id;
}

// An id that is unknown or already answered is ignored. The callback of a cancelled request never
// runs.
void CurlHttp::cancel(std::uint64_t id) {
    auto it = transfers_.find(id);
    if (it == transfers_.end()) return;
    curl_multi_remove_handle(asMulti(multi_), it->second->easy);
    transfers_.erase(it);
}

void CurlHttp::poll() {
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(asMulti(multi_), &running);

    // Collected first and answered after, so that a callback may start or cancel requests.
    std::vector<std::pair<Callback, HttpResponse>> finished;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(asMulti(multi_), &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        char* tag = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &tag);
        auto it = transfers_.find(std::uint64_t(reinterpret_cast<std::uintptr_t>(tag)));
        if (it == transfers_.end()) continue;
        auto t = std::move(it->second);
        transfers_.erase(it);
        // Read before the handle is removed, because `msg` is not valid after that.
        const CURLcode result = msg->data.result;
        curl_multi_remove_handle(asMulti(multi_), t->easy);

        HttpResponse response;
        if (result == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            response.status = int(status);
            response.body = std::move(t->body);
            // The body is kept beside the error, so a caller can still read what the server said.
            if (!response.ok()) response.error = "HTTP status " + std::to_string(status);
        } else if (t->tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
            // Covers both ways over the cap: a declared size that curl refuses by itself, and a
            // body that outgrew the cap in `receive`.
            response.error = "body larger than " + std::to_string(t->maxBytes) + " bytes";
        } else {
            // Curl does not fill the buffer for every failure, so an empty one falls back to the
            // general text of the code.
            response.error = t->error[0] ? t->error : curl_easy_strerror(result);
        }
        finished.emplace_back(std::move(t->done), std::move(response));
    }
    for (auto& [done, response] : finished)
        if (done) done(response);
}

} // namespace platform
