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

void TextInputHost::useClipboard(platform::Clipboard& clipboard) {
    readClipboard = [&clipboard] { return clipboard.text(); };
    writeClipboard = [&clipboard](const std::string& text) { clipboard.setText(text); };
}

} // namespace eng
