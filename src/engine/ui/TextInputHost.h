#pragma once

#include "engine/geom/Geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Clipboard;
}

namespace eng {

/// What text inputs need of the machine, one per context (`Context::instance`): the system's text
/// input with its input method, shown near a rectangle of stage units, and the clipboard. The app
/// wires it to its window; without one (tests, headless runs) the clipboard is kept in memory and
/// starting and stopping only record the state.
class TextInputHost {
public:
    std::function<void(Rect)> onStart;
    std::function<void()> onStop;
    std::function<std::string()> readClipboard;
    std::function<void(const std::string&)> writeClipboard;

    void start(Rect near);
    void stop();
    [[nodiscard]] bool active() const { return active_; }
    [[nodiscard]] std::string clipboard() const;
    void setClipboard(const std::string& text);
    /// Serves the clipboard from the platform's, which the host keeps.
    void useClipboard(std::unique_ptr<platform::Clipboard> clipboard);

private:
    std::shared_ptr<platform::Clipboard> system_;
    bool active_ = false;
    std::string memory_;
};

} // namespace eng
