/*
 * Reads and writes the system clipboard as UTF-8 text through SDL; a null from SDL reads as an
 * empty string.
 */
#include "platform/Clipboard.h"

#include <SDL.h>

namespace platform {

namespace {

class SdlClipboard final : public Clipboard {
public:
    std::string text() const override {
        char* t = SDL_GetClipboardText();
        std::string out = t ? t : "";
        // SDL allocated it.
        SDL_free(t);
        return out;
    }
    void setText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

} // namespace

std::unique_ptr<Clipboard> openClipboard() { return std::make_unique<SdlClipboard>(); }

} // namespace platform
