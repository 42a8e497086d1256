#pragma once

#include <memory>
#include <string>

namespace platform {

/// The system's clipboard, as UTF-8 text.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    [[nodiscard]] virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

/// The clipboard of the desktop or the page; it needs the window's video system to be open.
std::unique_ptr<Clipboard> openClipboard();

} // namespace platform
