// The web client: the page's canvas and the browser's services, the settings that the page gives,
// and the client's start-up. The browser runs the turns after `main` has returned, so everything
// they use lives on the heap for as long as the page is open.
#include "WebDevice.h"

#include "engine/app/App.h"
#include "engine/core/Context.h"
#include "engine/ui/TextInputHost.h"
#include "game/Nimbo.h"
#include "game/PlatformServices.h"
#include "game/model/Settings.h"
#include "platform/Audio.h"
#include "platform/Clipboard.h"
#include "platform/MainLoop.h"
#include "platform/Page.h"
#include "platform/Pictures.h"
#include "platform/WebView.h"
#include "platform/gl/GlesBackend.h"
#include "platform/web/BrowserHttp.h"
#include "platform/web/BrowserWebSocket.h"
#include "platform/web/LocalStore.h"
#include "platform/web/RestoringBackend.h"
#include "platform/web/WebWindow.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace {

/// The client's settings that a page may give (README), by their names in a settings file.
constexpr const char* kPageSettings[] = {
    "api_test_host", "api_production_host", "api_port",       "game_test_host", "game_production_host",
    "game_port",     "asset_host",          "game_list_host", "rate_host",      "link_config",
    "site",          "guide_site",          "facebook_page",  "support_phone",  "store_share_link",
    "fb_app_id",
};

/// The page's settings over the defaults, read as a settings file would be; a value that spans
/// lines is refused rather than read as more settings.
void readPageSettings(const platform::PageBridge& page, game::Settings& settings) {
    std::string text;
    for (const char* name : kPageSettings) {
        auto value = page.setting(name);
        if (!value) continue;
        if (value->find_first_of("\r\n") != std::string::npos) {
            std::fprintf(stderr, "nimbo: the page's setting %s spans lines and is left out\n", name);
            continue;
        }
        text += std::string(name) + " = " + *value + "\n";
    }
    if (auto error = settings.parse(text, "the page's settings")) std::fprintf(stderr, "nimbo: %s\n", error->c_str());
}

std::unique_ptr<eng::RenderBackend> makeGles() {
    std::string error;
    auto backend = platform::GlesBackend::create(error);
    if (!backend)
        std::fprintf(stderr, "nimbo: %s\n", error.c_str());
    else
        backend->setPartialRedraw(true);
    return backend;
}

struct WebClient {
    eng::Context context;
    std::unique_ptr<platform::WebWindow> window;
    std::unique_ptr<platform::RestoringBackend> backend;
    std::unique_ptr<platform::Audio> audio;
    std::unique_ptr<platform::Pictures> pictures = platform::openPictures();
    platform::BrowserHttp http;
    platform::BrowserWebSocket webSocket;
    platform::NoSecretStore secrets;
    std::unique_ptr<platform::PageBridge> page = platform::openPageBridge();
    WebDevice device;
    std::unique_ptr<eng::App> app;
    std::unique_ptr<game::Nimbo> nimbo;
};

} // namespace

int main() {
    auto* client = new WebClient; // the page's for as long as it is open
    // The diagnostic log is the console's ordinary output; the console's errors are kept for
    // what went wrong in the page or the platform.
    client->context.logger().setSink([](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
    });
    auto& settings = game::Settings::getInstall();
    readPageSettings(*client->page, settings);
    // As --verbose does on the desktop: the page may ask for the debug lines too.
    if (auto verbose = client->page->setting("verbose"); verbose && *verbose == "true")
        client->context.logger().setDebug(true);

    std::string error;
    client->window = platform::WebWindow::open(platform::WindowOptions{}, error);
    if (!client->window) {
        std::fprintf(stderr, "nimbo: %s\n", error.c_str());
        return 1;
    }
    client->backend = platform::RestoringBackend::create(makeGles);
    if (!client->backend) return 1;
    client->window->onContextLost([client] { client->backend->lose(); });
    client->window->onContextRestored([client] {
        if (!client->backend->restore()) std::fprintf(stderr, "nimbo: the GL context came back unusable\n");
    });
    client->context.instance<eng::TextInputHost>().useClipboard(platform::openClipboard());
    std::string note;
    client->audio = platform::openAudio(note);
    if (!note.empty()) std::fprintf(stderr, "nimbo: %s\n", note.c_str());

    auto& services = game::PlatformServices::getInstall();
    services.http = &client->http;
    services.secrets = &client->secrets;
    services.webSocket = &client->webSocket;
    services.openStore = [](const std::string& name) -> std::unique_ptr<platform::Store> {
        return std::make_unique<platform::LocalStore>(name);
    };
    services.openWebView = [] { return platform::openWebView(); };

    client->app = std::make_unique<eng::App>(*client->window, *client->backend);
    client->app->addPoller([client] {
        client->http.poll();
        client->webSocket.poll();
        client->secrets.poll();
        client->page->poll();
    });
    game::Nimbo::Options options;
    options.assets.backend = client->backend.get();
    options.assets.pictures = client->pictures.get();
    options.assets.audio = client->audio.get();
    options.assets.http = &client->http;
    // The assets come from the asset host; pictures at the density that the page draws them at,
    // by the desktop's rule: a page that shows the stage larger than the design, enlarged or on a
    // dense screen, gets the 2x pictures.
    options.assets.root = "http://" + settings.assetHost;
    const auto& stage = client->app->stage();
    options.density = game::Nimbo::densityFor(stage.stageWidth(), stage.stageHeight(), client->window->pixelRatio());
    options.page = client->page.get();
    options.device = &client->device;
    client->nimbo = std::make_unique<game::Nimbo>(client->app->stage(), options);
    platform::runMainLoop([client] { return client->app->turn(); });
    return 0;
}
