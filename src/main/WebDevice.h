#pragma once

#include "game/DeviceServices.h"

/// The browser's part of a phone's services: links open in a new tab of the browser, which also
/// keeps the screen awake or not and stops drawing in a hidden tab by itself.
class WebDevice final : public game::DeviceServices {
public:
    void keepScreenAwake(bool on) override;
    void setRendering(bool on) override;
    bool openUrl(const std::string& url) override;
};
