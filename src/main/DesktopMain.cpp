// The desktop client's entry point; until the client's start-up exists it shows the demonstration
// scene.
#include "engine/app/App.h"
#include "engine/core/Context.h"
#include "main/DemoScene.h"
#include "platform/Window.h"
#include "platform/gl/GlesBackend.h"

#include <cstdio>
#include <memory>

int main() {
    eng::Context context;
    std::string error;
    platform::WindowOptions options;
    auto window = platform::openWindow(options, error);
    if (!window) {
        std::fprintf(stderr, "nimbo: %s\n", error.c_str());
        return 1;
    }
    auto backend = platform::GlesBackend::create(error);
    if (!backend) {
        std::fprintf(stderr, "nimbo: %s\n", error.c_str());
        return 1;
    }
    eng::App app(*window, *backend);
    buildDemoScene(app.stage(), *backend);
    app.run();
    return 0;
}
