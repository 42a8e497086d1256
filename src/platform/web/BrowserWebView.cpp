/*
 * Shows web pages in a frame over the canvas; each view owns one frame, opened with it and closed
 * with it.
 */
#include "platform/WebView.h"

#include "platform/web/Browser.h"

namespace platform {

namespace {

/// An iframe of the page over the canvas, made hidden.
class BrowserWebView final : public WebView {
public:
    BrowserWebView() : id_(nimbo_web_frame_open()) {}
    ~BrowserWebView() override { nimbo_web_frame_close(id_); }
    BrowserWebView(const BrowserWebView&) = delete;
    BrowserWebView& operator=(const BrowserWebView&) = delete;

    void load(const std::string& url) override {
        if (url.starts_with("http://") || url.starts_with("https://")) nimbo_web_frame_load(id_, url.c_str());
    }
    void place(float x, float y, float width, float height) override {
        nimbo_web_frame_place(id_, x, y, width, height);
    }

private:
    int id_;
};

} // namespace

std::unique_ptr<WebView> openWebView() { return std::make_unique<BrowserWebView>(); }

} // namespace platform
