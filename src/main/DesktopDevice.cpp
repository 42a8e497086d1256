#include "DesktopDevice.h"

#include "game/log/Console.h"

#include <SDL.h>
#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

void DesktopDevice::keepScreenAwake(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void DesktopDevice::setRendering(bool on) { game::Console::log(on ? "rendering on" : "rendering suspended"); }

bool DesktopDevice::openUrl(const std::string& url) {
    const bool allowed =
        url.starts_with("http://") || url.starts_with("https://") || url.starts_with("tel:") || url.starts_with("sms:");
    if (!allowed) return false;
    // Handed over as one argument, never through a shell.
    char opener[] = "xdg-open";
    std::string copy = url;
    char* argv[] = {opener, copy.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, opener, nullptr, nullptr, argv, environ) != 0) return false;
    // The opener hands the link to the desktop and ends; a thread of its own waits for it, so that no
    // ended opener is left behind as a zombie.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
