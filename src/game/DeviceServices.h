#pragma once

#include <string>

namespace game {

/// What a phone gives the app, which the desktop stands in for when it runs a mobile branch
/// (`--platform and` or `ios`): keeping the screen awake, stopping and restarting the drawing, and
/// opening a link in the system's browser.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    virtual void keepScreenAwake(bool on) = 0;
    /// Off: frames are neither stepped nor drawn until it is on again.
    virtual void setRendering(bool on) = 0;
    /// Opens an http(s), tel:, sms:, mailto: or skype: link without a shell; false for anything else.
    virtual bool openUrl(const std::string& url) = 0;
};

} // namespace game
