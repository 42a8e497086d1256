#include "platform/WebView.h"

namespace platform {

// The desktop client reads and draws its pages itself.
std::unique_ptr<WebView> openWebView() { return nullptr; }

} // namespace platform
