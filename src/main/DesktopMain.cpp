// The desktop client: the window, the machine's services and the client's start-up.
#include "DesktopDevice.h"

#include "engine/app/App.h"
#include "engine/core/Context.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/TextInputHost.h"
#include "game/CommandLine.h"
#include "game/Nimbo.h"
#include "game/PlatformServices.h"
#include "game/controller/device/LocalBilling.h"
#include "game/controller/device/LocalFacebook.h"
#include "game/model/Settings.h"
#include "platform/Clipboard.h"
#include "platform/Page.h"
#include "platform/Window.h"
#include "platform/desktop/BeastWebSocket.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/FileStore.h"
#include "platform/desktop/LibsecretStore.h"
#include "platform/desktop/SdlAudio.h"
#include "platform/desktop/SdlPictures.h"
#include "platform/gl/GlesBackend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizers report the GL driver's own leaks unless its libraries stay loaded.
extern "C" int dlclose(void*) { return 0; }
#endif

namespace {

/// The folder of the running program, where its assets lie.
std::string installFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

/// The user's data folder for the client's stores.
std::filesystem::path dataFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "nimbo";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/nimbo";
    return std::filesystem::temp_directory_path() / "nimbo";
}

/// Gives the window the client's icon, which the art build draws into the install folder; a window
/// without it keeps the system's.
void setWindowIcon(platform::Window& window, platform::Pictures& pictures) {
    std::ifstream in(installFolder() + "/assets/icon@2x.png", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.empty()) return;
    // The desktop decodes at once, while the window is still here.
    pictures.decode(std::move(bytes), {}, [&window](platform::Picture picture, const std::string& error) {
        if (!error.empty()) return;
        // The decoder premultiplies; the window takes straight alpha.
        for (std::size_t i = 0; i + 3 < picture.rgba.size(); i += 4)
            if (const int alpha = picture.rgba[i + 3]; alpha > 0 && alpha < 255)
                for (std::size_t c = 0; c < 3; ++c)
                    picture.rgba[i + c] = std::uint8_t(std::min(255, picture.rgba[i + c] * 255 / alpha));
        window.setIcon(picture.width, picture.height, picture.rgba.data());
    });
}

int fail(const std::string& message) {
    std::fprintf(stderr, "nimbo: %s\n", message.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    // The machine's context outlives the client's, so that every texture and sound that the
    // client's views hold goes before the back end and the audio that made them.
    eng::Context machine;
    game::Settings settings;
    std::string platformName = "desktop";
    int status = 0;
    bool verbose = false;
    if (auto message = game::readCommandLine(argc, argv, settings, status, &platformName, &verbose)) {
        std::fprintf(status ? stderr : stdout, "%s\n", message->c_str());
        return status;
    }

    std::string error;
    auto window = platform::openWindow(platform::WindowOptions{}, error);
    if (!window) return fail(error);
    auto backend = platform::GlesBackend::create(error);
    if (!backend) return fail(error);
    backend->setPartialRedraw(true);
    backend->showThrough(window.get());
    std::string note;
    auto audio = platform::openAudio(note);
    if (!note.empty()) std::fprintf(stderr, "nimbo: %s\n", note.c_str());
    auto pictures = platform::openPictures();
    setWindowIcon(*window, *pictures);
    platform::CurlHttp http;
    platform::BeastWebSocket webSocket;
    platform::LibsecretStore keyring;
    auto page = platform::openPageBridge();
    DesktopDevice device;
    // A phone branch on the desktop talks to local stand-ins of the phone's Facebook and store.
    game::LocalFacebook facebook;
    game::LocalBilling billing;

    eng::Context client;
    client.logger().setDebug(verbose);
    client.instance<eng::TextInputHost>().useClipboard(platform::openClipboard());
    client.instance<eng::FontLibrary>().addFolder(installFolder() + "/assets/fonts");
    game::Settings::getInstall() = settings;
    auto& services = game::PlatformServices::getInstall();
    services.http = &http;
    services.secrets = &keyring;
    services.webSocket = &webSocket;
    if (platformName == "and" || platformName == "ios") services.facebook = &facebook;
    if (platformName == "and") services.billing = &billing;
    const auto folder = dataFolder();
    services.openStore = [folder](const std::string& name) -> std::unique_ptr<platform::Store> {
        return std::make_unique<platform::FileStore>(folder / (name + ".json"));
    };

    eng::App app(*window, *backend);
    app.addPoller([&] {
        http.poll();
        webSocket.poll();
        keyring.poll();
        page->poll();
    });
    game::Nimbo::Options options;
    options.platform = platformName;
    options.assets.backend = backend.get();
    options.assets.pictures = pictures.get();
    options.assets.audio = audio.get();
    options.assets.http = &http;
    options.assets.root = installFolder();
    options.page = page.get();
    options.device = &device;
    options.density =
        game::Nimbo::densityFor(app.stage().stageWidth(), app.stage().stageHeight(), window->pixelRatio());
    game::Nimbo nimbo(app.stage(), options);
    app.run();
    return 0;
}
