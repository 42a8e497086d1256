#pragma once

#include "platform/Page.h"

#include <map>

namespace platform {

/// The bridge to the page that hosts the client, through `window.nimboPage` (browser.js): its
/// table of functions, its settings, and the client's callbacks, which it calls by name.
class BrowserPage final : public PageBridge {
public:
    bool available() const override;
    bool call(const std::string& name, const std::vector<std::string>& args) override;
    void expose(const std::string& name, std::function<void(const std::string&)> fn) override;
    std::string query() const override;
    std::optional<std::string> setting(const std::string& key) const override;
    void poll() override;

private:
    std::map<std::string, std::function<void(const std::string&)>, std::less<>> callbacks_;
};

} // namespace platform
