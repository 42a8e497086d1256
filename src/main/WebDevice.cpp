/*
 * Filters links by their scheme before the browser gets them, logs switches of drawing and ignores
 * screen requests.
 */
#include "WebDevice.h"

#include "game/log/Console.h"
#include "platform/web/Browser.h"

void WebDevice::keepScreenAwake(bool) {}

void WebDevice::setRendering(bool on) { game::Console::log(on ? "rendering on" : "rendering suspended"); }

bool WebDevice::openUrl(const std::string& url) {
    const bool allowed = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("tel:") ||
                         url.starts_with("sms:") || url.starts_with("mailto:") || url.starts_with("skype:");
    // The list is tested first, so a refused link never reaches the browser.
    return allowed && nimbo_web_open_url(url.c_str()) != 0;
}
