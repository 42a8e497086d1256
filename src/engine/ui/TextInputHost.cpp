#include "engine/ui/TextInputHost.h"

#include "platform/Clipboard.h"

namespace eng {

void TextInputHost::start(Rect near) {
    active_ = true;
    if (onStart) onStart(near);
}

void TextInputHost::stop() {
    if (!active_) return;
    active_ = false;
    if (onStop) onStop();
}

std::string TextInputHost::clipboard() const { return readClipboard ? readClipboard() : memory_; }

void TextInputHost::setClipboard(const std::string& text) {
    if (writeClipboard)
        writeClipboard(text);
    else
        memory_ = text;
}

void TextInputHost::useClipboard(std::unique_ptr<platform::Clipboard> clipboard) {
    system_ = std::move(clipboard);
    if (!system_) return;
    readClipboard = [c = system_] { return c->text(); };
    writeClipboard = [c = system_](const std::string& text) { c->setText(text); };
}

} // namespace eng
