// The web client's entry point. Until the client's start-up exists it shows the demonstration scene
// with the page bridge, the store and the hidden text field wired to it, so that the road from the
// page to the engine and back can be driven: a tap on the paper strip starts typing, each letter
// shows as a gold dot, Enter remembers the text in localStorage, and the next load reports it.
#include "engine/app/App.h"
#include "engine/core/Context.h"
#include "engine/display/Quad.h"
#include "engine/display/Touch.h"
#include "main/DemoScene.h"
#include "platform/MainLoop.h"
#include "platform/Page.h"
#include "platform/gl/GlesBackend.h"
#include "platform/web/LocalStore.h"
#include "platform/web/RestoringBackend.h"
#include "platform/web/WebWindow.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

constexpr float kFieldX = 40, kFieldY = 560, kFieldWidth = 420, kFieldHeight = 48;
constexpr float kDot = 14, kDotGap = 6;

/// Everything the turns use; it outlives `main`, which returns before the first turn.
struct WebDemo {
    eng::Context context;
    std::unique_ptr<platform::WebWindow> window;
    std::unique_ptr<platform::RestoringBackend> backend;
    std::unique_ptr<eng::App> app;
    std::unique_ptr<platform::PageBridge> page;
    platform::LocalStore store{"userdata"};
    std::string typed;
    eng::Ref<eng::Quad> field;
    eng::Ref<eng::Node> dots;
    bool running = false;

    void showTyped() {
        dots->removeChildren();
        int letters = 0;
        for (unsigned char c : typed) letters += (c & 0xC0) != 0x80; // code points, not bytes
        for (int i = 0; i < letters; ++i) {
            auto dot = dots->addChild<eng::Quad>(kDot, kDot, eng::Color::rgb(0xF7C64E));
            dot->setPosition(float(i) * (kDot + kDotGap), 0);
        }
    }

    void buildField() {
        field = app->stage().addChild<eng::Quad>(kFieldWidth, kFieldHeight, eng::Color::rgb(0xFFFDF6));
        field->setName("field");
        field->setPosition(kFieldX, kFieldY);
        dots = app->stage().addChild<eng::Node>();
        dots->setPosition(kFieldX + 12, kFieldY + (kFieldHeight - kDot) / 2);
        dots->setTouchable(false);
        field->onTouch([this](const eng::Touch& t) {
            if (t.phase != eng::TouchPhase::Ended) return;
            app->stage().setFocus(field.get());
            const float r = window->pixelRatio();
            window->startTextInput(kFieldX * r, kFieldY * r, kFieldWidth * r, kFieldHeight * r);
            std::printf("web-demo: typing\n");
        });
        field->listen(*field, eng::events::TEXT_INPUT, [this](const eng::Event& e) {
            typed += e.view()["text"].str();
            showTyped();
            std::printf("web-demo: typed \"%s\"\n", typed.c_str());
        });
        field->listen(*field, eng::events::KEY_DOWN, [this](const eng::Event& e) {
            const int key = int(e.view()["key"].num());
            if (key == platform::KeyBackspace && !typed.empty()) {
                // One code point: its continuation bytes, then its first byte.
                while (!typed.empty() && (static_cast<unsigned char>(typed.back()) & 0xC0) == 0x80) typed.pop_back();
                if (!typed.empty()) typed.pop_back();
                showTyped();
                std::printf("web-demo: typed \"%s\"\n", typed.c_str());
            } else if (key == platform::KeyEnter) {
                store.set("username", typed);
                window->stopTextInput();
                app->stage().setFocus(nullptr);
                std::printf("web-demo: remembered \"%s\"\n", typed.c_str());
            }
        });
    }

    void greetPage() {
        page->expose("setCurrentDomain", [](const std::string& domain) {
            std::printf("web-demo: setCurrentDomain \"%s\"\n", domain.c_str());
        });
        page->call("getCurrentDomain");
        const std::string query = page->query();
        // The token is a secret: only whether one came is written.
        std::printf("web-demo: query i=\"%s\" n=\"%s\" token %s\n", platform::queryValue(query, "i").c_str(),
                    platform::queryValue(query, "n").c_str(),
                    platform::queryValue(query, "t").empty() ? "absent" : "given");
        std::printf("web-demo: game server %s:%s\n", page->setting("gameHost").value_or("?").c_str(),
                    page->setting("gamePort").value_or("?").c_str());
        if (auto name = store.get("username")) std::printf("web-demo: remembered name \"%s\"\n", name->c_str());
    }

    bool turn() {
        page->poll();
        const bool going = app->turn();
        if (!running) {
            running = true;
            std::printf("web-demo: running at %dx%d, pixel ratio %.2f\n", window->width(), window->height(),
                        double(window->pixelRatio()));
        }
        return going;
    }
};

std::unique_ptr<eng::RenderBackend> makeGles() {
    std::string error;
    auto backend = platform::GlesBackend::create(error);
    if (!backend) std::fprintf(stderr, "nimbo: %s\n", error.c_str());
    return backend;
}

} // namespace

int main() {
    auto* demo = new WebDemo; // the page's for as long as it is open
    std::string error;
    demo->window = platform::WebWindow::open(platform::WindowOptions{}, error);
    if (!demo->window) {
        std::fprintf(stderr, "nimbo: %s\n", error.c_str());
        return 1;
    }
    demo->backend = platform::RestoringBackend::create(makeGles);
    if (!demo->backend) return 1;
    demo->window->onContextLost([demo] {
        demo->backend->lose();
        std::printf("web-demo: context lost\n");
    });
    demo->window->onContextRestored([demo] {
        const bool ok = demo->backend->restore();
        std::printf("web-demo: context %s\n", ok ? "restored" : "not restored");
    });
    demo->app = std::make_unique<eng::App>(*demo->window, *demo->backend);
    demo->page = platform::openPageBridge();
    buildDemoScene(demo->app->stage(), *demo->backend);
    demo->buildField();
    demo->greetPage();
    platform::runMainLoop([demo] { return demo->turn(); });
    return 0;
}
