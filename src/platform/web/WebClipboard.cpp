#include "platform/Clipboard.h"

#include "platform/web/Browser.h"

namespace platform {

namespace {

/// The page's clipboard. Reading the system's needs the user's leave each time, so `text()` gives
/// the last text copied from the client or pasted into the page; writing needs a recent gesture,
/// and without one only the client's own copy holds the text.
class WebClipboard final : public Clipboard {
public:
    WebClipboard() { nimbo_web_clipboard_watch(); }
    [[nodiscard]] std::string text() const override { return web::takeText(nimbo_web_clipboard_text()).value_or(""); }
    void setText(const std::string& text) override { nimbo_web_clipboard_set(text.c_str()); }
};

} // namespace

std::unique_ptr<Clipboard> openClipboard() { return std::make_unique<WebClipboard>(); }

} // namespace platform
