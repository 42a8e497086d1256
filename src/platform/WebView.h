#pragma once

#include <memory>
#include <string>

namespace platform {

/// A web page that the platform shows itself, over the client's drawing: in the browser an iframe
/// over the canvas. Its place is in the window's points, the units of the client's stage; an empty
/// place hides it. Destroying it removes the page.
class WebView {
public:
    virtual ~WebView() = default;
    /// Shows the page at `url`; only http and https addresses load.
    virtual void load(const std::string& url) = 0;
    virtual void place(float x, float y, float width, float height) = 0;
};

/// The platform's web view, or null where the client reads and draws pages itself (the desktop).
std::unique_ptr<WebView> openWebView();

} // namespace platform
