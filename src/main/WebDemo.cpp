// The web client's entry point. Until the client's start-up exists it shows the demonstration scene
// with the browser's services wired to it, so that the road from the page to the engine and back
// can be driven: a tap on the paper strip starts typing into the engine's text input, Enter
// remembers the text in localStorage and the next load shows it; cards drawn here go through the
// browser's PNG decoder onto the table, the page's own file comes back through fetch, and a tone
// made here decodes through Web Audio and sounds on each tap.
#include "engine/app/App.h"
#include "engine/core/Context.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Touch.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextInputHost.h"
#include "main/DemoScene.h"
#include "platform/Audio.h"
#include "platform/Clipboard.h"
#include "platform/MainLoop.h"
#include "platform/Page.h"
#include "platform/Pictures.h"
#include "platform/gl/GlesBackend.h"
#include "platform/web/BrowserHttp.h"
#include "platform/web/LocalStore.h"
#include "platform/web/RestoringBackend.h"
#include "platform/web/WebWindow.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr float kFieldX = 40, kFieldY = 560, kFieldWidth = 420, kFieldHeight = 48;
constexpr int kCardW = 64, kCardH = 90;

/// A card face of straight RGBA: paper with a rounded edge and a red diamond, as a PNG file.
std::string cardPng() {
    std::vector<std::uint8_t> px(std::size_t(kCardW * kCardH * 4));
    const float radius = 8;
    for (int y = 0; y < kCardH; ++y)
        for (int x = 0; x < kCardW; ++x) {
            // The nearest point of an inner rectangle that is 8 pixels smaller on every side. The
            // distance to it is 0 inside and grows towards the border, so one formula covers both
            // the straight sides and the round corners.
            const float cx = std::clamp(float(x) + 0.5f, radius, kCardW - radius);
            const float cy = std::clamp(float(y) + 0.5f, radius, kCardH - radius);
            const float edge = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy);
            // Alpha falls from 1 to 0 over the last pixel, which smooths the edge: at (0, 45) the
            // distance is 7.5 and alpha 0.5, stored as 127; at the corner (0, 0) it is 10.6 and
            // alpha 0.
            const float alpha = std::clamp(radius - edge, 0.f, 1.f);
            // A diamond around the card's centre (32, 45), reaching 18 pixels to each side and 26
            // up and down.
            const bool suit = std::abs(float(x) - kCardW / 2.f) / 18 + std::abs(float(y) - kCardH / 2.f) / 26 < 1;
            std::uint8_t* p = &px[std::size_t((y * kCardW + x) * 4)];
            p[0] = suit ? 0xD0 : 0xFF, p[1] = suit ? 0x14 : 0xFD, p[2] = suit ? 0x1E : 0xF6;
            p[3] = std::uint8_t(alpha * 255);
        }
    std::string png;
    // The writer takes a plain function pointer, so the lambda captures nothing and the string
    // travels through the context pointer. Appending keeps the file whole however many pieces it
    // arrives in.
    stbi_write_png_to_func(
        [](void* out, void* data, int size) {
            static_cast<std::string*>(out)->append(static_cast<char*>(data), std::size_t(size));
        },
        &png, kCardW, kCardH, 4, px.data(), kCardW * 4);
    return png;
}

/// A short tone as a WAV file: 16-bit mono, fading out.
std::string toneWav() {
    // A fifth of a second: 4410 samples, 8820 bytes of sound.
    constexpr int kRate = 22050, kSamples = kRate / 5;
    std::string wav;
    // Writes the lowest byte first, as WAV requires, whatever the machine's own order: 22050 is
    // 0x5622 and in four bytes becomes 22 56 00 00.
    auto put = [&wav](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) wav.push_back(char((v >> (8 * i)) & 0xFF));
    };
    wav += "RIFF";
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of
    // the data chunk's header make 36, and with the samples 8856.
    put(36 + kSamples * 2, 4);
    wav += "WAVEfmt ";
    // The format chunk: 16 bytes long, PCM, one channel, the rate, 44100 bytes a second, 2 bytes a
    // frame and 16 bits a sample. The rate of bytes and the frame size must change along with the
    // sample's width or the channels.
    put(16, 4), put(1, 2), put(1, 2), put(kRate, 4), put(kRate * 2, 4), put(2, 2), put(16, 2);
    wav += "data";
    put(kSamples * 2, 4);
    for (int i = 0; i < kSamples; ++i) {
        const double t = double(i) / kRate, fade = 1 - double(i) / kSamples;
        // The peak of 12000 stays well inside the 16-bit range. The cast through int16_t and
        // uint16_t keeps a negative sample's bit pattern: -2 becomes 0xFFFE and is written as FE
        // FF.
        put(std::uint16_t(std::int16_t(12000 * fade * std::sin(2 * std::numbers::pi * 880 * t))), 2);
    }
    return wav;
}

/// Everything the turns use; it outlives `main`, which returns before the first turn.
struct WebDemo {
    // Members are built in the order they are declared, so the context exists before the services
    // below it are opened.
    eng::Context context;
    std::unique_ptr<platform::WebWindow> window;
    std::unique_ptr<platform::RestoringBackend> backend;
    std::unique_ptr<eng::App> app;
    std::unique_ptr<platform::PageBridge> page;
    platform::LocalStore store{"userdata"};
    platform::BrowserHttp http;
    std::unique_ptr<platform::Pictures> pictures = platform::openPictures();
    // Null until `loadSound`, as the window, the back end, the app and the page are until `main`
    // fills them in.
    std::unique_ptr<platform::Audio> audio;
    // `main` moves it into the text input host, so it is not to be used from here afterwards.
    std::unique_ptr<platform::Clipboard> clipboard = platform::openClipboard();
    platform::SoundId tone = 0;
    eng::Ref<eng::TextInput> field;
    eng::Ref<eng::Label> heard;
    bool running = false;
    eng::Millis hiddenAt = 0;
    int framesAtHide = 0;

    // Needs the app, and has to run before `greetPage` and `watchVisibility`, which use the field
    // and the label made here.
    void buildField() {
        eng::TextFormat format;
        format.size = 26;
        format.color = eng::Color::rgb(0x1C1418);
        field = app->stage().addChild<eng::TextInput>(format, kFieldWidth, kFieldHeight);
        field->setName("field");
        field->setPosition(kFieldX, kFieldY);
        field->setBackground(eng::make<eng::Quad>(kFieldWidth, kFieldHeight, eng::Color::rgb(0xFFFDF6)));
        field->setPadding({12, 8, 12, 8});
        field->setPrompt("Tên của bạn");
        heard = app->stage().addChild<eng::Label>(eng::TextFormat{.size = 22, .color = eng::Color::rgb(0xFFD968)},
                                                  kFieldWidth, 30);
        heard->setPosition(kFieldX, kFieldY - 36);
        field->listen(*field, eng::events::FOCUS_IN, [](const eng::Event&) { std::printf("web-demo: typing\n"); });
        field->listen(*field, eng::events::CHANGE,
                      [this](const eng::Event&) { std::printf("web-demo: typed \"%s\"\n", field->text().c_str()); });
        field->listen(*field, eng::events::ENTER, [this](const eng::Event&) {
            // `greetPage` reads the same key on the next load, so the two must change together.
            store.set("username", field->text());
            heard->setText("Đã nhớ: " + field->text());
            field->blur();
            std::printf("web-demo: remembered \"%s\"\n", field->text().c_str());
        });
        field->onTouch([this](const eng::Touch& t) {
            // The audio is opened only after this handler is set. That works because touches
            // arrive in the turns, which begin when `main` has finished its set-up.
            if (t.phase == eng::TouchPhase::Began) audio->play(tone, 0.5f);
        });
    }

    void greetPage() {
        // Exposed before the call below, so that the function is already there if the page answers
        // through it.
        page->expose("setCurrentDomain", [](const std::string& domain) {
            std::printf("web-demo: setCurrentDomain \"%s\"\n", domain.c_str());
        });
        page->call("getCurrentDomain");
        const std::string query = page->query();
        // The token is a secret: only whether one came is written.
        std::printf("web-demo: query i=\"%s\" n=\"%s\" token %s\n", platform::queryValue(query, "i").c_str(),
                    platform::queryValue(query, "n").c_str(),
                    platform::queryValue(query, "t").empty() ? "absent" : "given");
        std::printf("web-demo: game server %s:%s\n", page->setting("game_test_host").value_or("?").c_str(),
                    page->setting("game_port").value_or("?").c_str());
        // On a first visit there is no stored name, and the field keeps its prompt.
        if (auto name = store.get("username")) {
            std::printf("web-demo: remembered name \"%s\"\n", name->c_str());
            heard->setText("Lần trước: " + *name);
            field->setText(*name);
        }
    }

    /// The card face, through the browser's decoder, dealt onto the table with a tween.
    void dealPictures() {
        // The answer may come after this method has returned; `this` is still valid then, because
        // the demo is never deleted.
        pictures->decode(
            cardPng(), platform::PictureLimits{}, [this](platform::Picture picture, const std::string& error) {
                if (!error.empty()) {
                    std::fprintf(stderr, "web-demo: the card does not decode: %s\n", error.c_str());
                    return;
                }
                std::printf("web-demo: picture decoded %dx%d\n", picture.width, picture.height);
                auto data = eng::make<eng::TextureData>(
                    backend.get(), backend->createTexture(picture.width, picture.height, picture.rgba.data(), true),
                    picture.width, picture.height, picture.opaque);
                // One texture serves all three cards, so the picture is uploaded once.
                auto face = eng::make<eng::Texture>(data, eng::Rect{0, 0, float(picture.width), float(picture.height)});
                for (int i = 0; i < 3; ++i) {
                    auto card = app->stage().addChild<eng::Image>(face);
                    card->setName("picture");
                    card->alignPivot();
                    card->setPosition(1000, 700);
                    card->setRotation(0.6f);
                    // The cards leave one spot and land at x 880, 940 and 1000, turned by -0.15, 0
                    // and 0.15. With delays of 0, 0.15 and 0.3 the last one arrives 1.1 after the
                    // start.
                    card->tween(*card, 0.8).moveTo(880 + 60 * i, 560).rotation((i - 1) * 0.15).delay(0.15 * i);
                }
            });
    }

    void fetchPage() {
        platform::HttpRequest request;
        // Without a "site" setting the address is just "/index.html", which the browser resolves
        // against the page's own host.
        request.url = page->setting("site").value_or("") + "/index.html";
        request.headers["pragma"] = "no-cache";
        http.request(request, [](const platform::HttpResponse& r) {
            std::printf("web-demo: fetched index.html: %d, %zu bytes\n", r.status, r.body.size());
        });
    }

    void loadSound() {
        std::string note, error;
        audio = platform::openAudio(note);
        // A sound that does not decode leaves `tone` at 0, and the line below then prints the
        // error in place of "loaded".
        tone = audio->load(toneWav(), error);
        std::printf("web-demo: sound %s, device %s\n", tone ? "loaded" : error.c_str(),
                    audio->hasDevice() ? "yes" : "no");
    }

    /// While the page is hidden time goes on and nothing is drawn; the log says how it went.
    void watchVisibility() {
        field->listen(app->stage(), eng::events::DEACTIVATE, [this](const eng::Event&) {
            // Both values are marks to subtract from when the page is shown again: hidden at 5000
            // and shown at 12000 reports 7000 ms.
            hiddenAt = eng::Context::current().clock().now();
            framesAtHide = backend->framesDrawn();
            std::printf("web-demo: hidden\n");
        });
        field->listen(app->stage(), eng::events::ACTIVATE, [this](const eng::Event&) {
            std::printf("web-demo: shown after %lld ms of game time, %d frames drawn meanwhile\n",
                        static_cast<long long>(eng::Context::current().clock().now() - hiddenAt),
                        backend->framesDrawn() - framesAtHide);
        });
    }

    bool turn() {
        // The page and the requests are polled before the app's turn, so that what their answers
        // change is there for the same turn.
        page->poll();
        http.poll();
        const bool going = app->turn();
        // Logged once, after the first app turn has come back.
        if (!running) {
            running = true;
            std::printf("web-demo: running at %dx%d, pixel ratio %.2f\n", window->width(), window->height(),
                        double(window->pixelRatio()));
        }
        return going;
    }
};

// Gives null when no back end can be made, with the reason already printed; `main` therefore ends
// without a message of its own.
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
    // Takes the function rather than a finished back end, so that a new one can be made when a
    // lost context returns.
    demo->backend = platform::RestoringBackend::create(makeGles);
    if (!demo->backend) return 1;
    // Set once the back end exists, since both handlers use it. They hold the bare pointer, which
    // stays good because the demo is never freed.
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
    eng::Context::current().instance<eng::TextInputHost>().useClipboard(std::move(demo->clipboard));
    demo->buildField();
    demo->greetPage();
    demo->watchVisibility();
    demo->loadSound();
    demo->dealPictures();
    demo->fetchPage();
    // Comes last because a turn uses the page, the app, the window and the requests without
    // checking that they are there.
    platform::runMainLoop([demo] { return demo->turn(); });
    return 0;
}
