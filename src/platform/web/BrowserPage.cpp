/*
 * Passes calls between the client and its page as JSON through the functions of browser.js. `call`
 * sends a name with its arguments at once; calls from the page are taken in `poll`, which runs the
 * callback that `expose` stored under the name and skips malformed entries and unknown names.
 */
#include "platform/web/BrowserPage.h"

#include "platform/web/Browser.h"

#include <nlohmann/json.hpp>

namespace platform {

bool BrowserPage::available() const { return nimbo_web_page_available() != 0; }

bool BrowserPage::call(const std::string& name, const std::vector<std::string>& args) {
    // Invalid UTF-8 in an argument becomes the replacement character; the default handler would
    // throw.
    const std::string json = nlohmann::json(args).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return nimbo_web_page_call(name.c_str(), json.c_str()) != 0;
}

void BrowserPage::expose(const std::string& name, std::function<void(const std::string&)> fn) {
    callbacks_[name] = std::move(fn);
    nimbo_web_page_register(name.c_str());
}

std::string BrowserPage::query() const { return web::takeText(nimbo_web_page_search()).value_or(""); }

std::optional<std::string> BrowserPage::setting(const std::string& key) const {
    return web::takeText(nimbo_web_page_setting(key.c_str()));
}

void BrowserPage::poll() {
    auto queued = web::takeText(nimbo_web_page_take());
    if (!queued) return;
    // With exceptions off, bad JSON gives a discarded value, which `is_array` rejects. From
    // `[{"n":"go","t":5}]`, `go` runs with an empty text, as 5 is no string.
    const nlohmann::json calls = nlohmann::json::parse(*queued, nullptr, false);
    if (!calls.is_array()) return;
    for (const auto& c : calls) {
        if (!c.is_object() || !c.contains("n") || !c["n"].is_string()) continue;
        auto it = callbacks_.find(c["n"].get<std::string>());
        if (it == callbacks_.end()) continue;
        const std::string value = c.contains("t") && c["t"].is_string() ? c["t"].get<std::string>() : "";
        // A copy, so that a callback may expose another one.
        auto fn = it->second;
        fn(value);
    }
}

std::unique_ptr<PageBridge> openPageBridge() { return std::make_unique<BrowserPage>(); }

} // namespace platform
