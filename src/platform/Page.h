#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The scripts of the web page that hosts the client. The client calls the page's functions by
/// name, out of the page's own table (nothing is evaluated), and the page may call the callbacks
/// that the client exposed. Where no page hosts the client (the desktop) `available()` is false
/// and every call does nothing.
class PageBridge {
public:
    virtual ~PageBridge() = default;
    [[nodiscard]] virtual bool available() const = 0;
    /// Calls the page's function `name` with text arguments and ignores its result; false when the
    /// page has no function of that name.
    virtual bool call(const std::string& name, const std::vector<std::string>& args = {}) = 0;
    /// Lets the page call the client's callback `name` with one text; `fn` runs from `poll()`.
    virtual void expose(const std::string& name, std::function<void(const std::string& value)> fn) = 0;
    /// The query part of the page's address, "?" included, as it stands (not decoded); empty
    /// without a page or a query.
    [[nodiscard]] virtual std::string query() const = 0;
    /// A setting that the page gives the client (hosts, ports), or nothing.
    [[nodiscard]] virtual std::optional<std::string> setting(const std::string& key) const = 0;
    /// Runs the callbacks that the page called since the last turn.
    virtual void poll() = 0;
};

/// This platform's bridge: the hosting page's in the browser, an absent one on the desktop.
std::unique_ptr<PageBridge> openPageBridge();

/// The value of `key` in a query such as "?n=tien-len&i=5": the text after "key=" up to the next
/// "=" or "&", not decoded; empty when the key is missing.
std::string queryValue(std::string_view query, std::string_view key);

} // namespace platform
