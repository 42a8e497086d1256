#include "DesktopDevice.h"

#include "game/log/Console.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

void DesktopDevice::keepScreenAwake(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void DesktopDevice::setRendering(bool on) { game::Console::log(on ? "rendering on" : "rendering suspended"); }

bool DesktopDevice::openUrl(const std::string& url) {
    const bool allowed = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("tel:") ||
                         url.starts_with("sms:") || url.starts_with("mailto:") || url.starts_with("skype:");
    if (!allowed) return false;
    // Handed over as one argument, never through a shell.
    char opener[] = "xdg-open";
    std::string copy = url;
    char* argv[] = {opener, copy.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    return true;
}
