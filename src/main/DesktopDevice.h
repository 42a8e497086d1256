#pragma once

#include "game/DeviceServices.h"

/// The desktop's stand-in for a phone's services: the screen saver held off, links handed to the
/// desktop's opener, and drawing that the loop already stops while the window is in the background.
class DesktopDevice final : public game::DeviceServices {
public:
    void keepScreenAwake(bool on) override;
    void setRendering(bool on) override;
    bool openUrl(const std::string& url) override;
};
