/*
 * Makes the page's canvas serve as the client's window. `open()` creates the WebGL context,
 * installs the page's side and fits the canvas; after that `pollEvents()` takes the JSON list the
 * page has queued, deals with resizing and context loss itself and turns the rest into input
 * events. Canvas size, pixel ratio and stage scale are all set in `fitCanvas()`, so that they
 * change together.
 */
#include "platform/web/WebWindow.h"

#include "platform/web/Browser.h"

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace {

constexpr const char* kCanvas = "#canvas";

// browser.js sends these codes as numbers: they must not move.
static_assert(KeyBackspace == 8 && KeyTab == 9 && KeyEnter == 13 && KeyEscape == 27 && KeyDelete == 127);
static_assert(KeyLeft == 0x100 && KeyRight == 0x101 && KeyUp == 0x102 && KeyDown == 0x103 && KeyHome == 0x104 &&
              KeyEnd == 0x105 && KeyPageUp == 0x106 && KeyPageDown == 0x107);
static_assert(KeyA == 0x108 && KeyC == 0x109 && KeyV == 0x10a && KeyX == 0x10b && KeyZ == 0x10c);
static_assert(ModShift == 1 && ModCtrl == 2 && ModAlt == 4 && ModMeta == 8);

// A missing or mistyped field reads as 0, so that an odd event does not throw.
double number(const nlohmann::json& e, const char* key) {
    auto it = e.find(key);
    return it != e.end() && it->is_number() ? it->get<double>() : 0.0;
}

std::string text(const nlohmann::json& e, const char* key) {
    auto it = e.find(key);
    return it != e.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// The pointer, key and text events that browser.js queued, in the window's terms.
void translate(const nlohmann::json& e, std::vector<InputEvent>& out) {
    using K = InputEvent::Kind;
    const std::string kind = text(e, "k");
    // Quit only fills the field: each branch that reaches the end sets its own kind.
    InputEvent ev{K::Quit};
    if (kind == "down" || kind == "up" || kind == "move") {
        ev.kind = kind == "down" ? K::PointerDown : kind == "up" ? K::PointerUp : K::PointerMove;
        ev.x = float(number(e, "x"));
        ev.y = float(number(e, "y"));
        ev.pointer = int(number(e, "p"));
        ev.button = int(number(e, "b"));
    } else if (kind == "wheel") {
        ev.kind = K::Wheel;
        ev.x = float(number(e, "x"));
        ev.y = float(number(e, "y"));
    } else if (kind == "key" || kind == "keyup") {
        ev.kind = kind == "key" ? K::KeyDown : K::KeyUp;
        ev.key = int(number(e, "key"));
        // A set of the bits asserted above: Shift with Ctrl arrives as 3.
        ev.mods = std::uint16_t(number(e, "m"));
        // Checked for presence and type first, since `get` throws on another type and a const
        // object must not be indexed by a missing key.
        ev.repeat = e.contains("r") && e["r"].is_boolean() && e["r"].get<bool>();
    } else if (kind == "text") {
        ev.kind = K::Text;
        ev.text = text(e, "t");
        if (ev.text.empty()) return;
    } else if (kind == "compose") {
        // Unlike typed text, an empty composition is passed on, since a composition can be emptied
        // again.
        ev.kind = K::Composition;
        ev.text = text(e, "t");
        ev.cursor = int(number(e, "c"));
    } else if (kind == "hidden" || kind == "shown") {
        ev.kind = kind == "hidden" ? K::Hidden : K::Shown;
    } else if (kind == "focus" || kind == "blur") {
        ev.kind = kind == "focus" ? K::FocusGained : K::FocusLost;
    } else {
        return;
    }
    out.push_back(std::move(ev));
}

} // namespace

std::unique_ptr<WebWindow> WebWindow::open(const WindowOptions& options, std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // An opaque canvas, so that the page behind does not show through.
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = true;
    attributes.antialias = false;
    attributes.premultipliedAlpha = true;
    // The browser need not keep the drawing once it is shown, so a frame cannot build on the one
    // before.
    attributes.preserveDrawingBuffer = false;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    attributes.enableExtensionsByDefault = true;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) {
        error = "this browser gives no WebGL context";
        return nullptr;
    }
    // The attributes above are requests, and a context may come without the stencil, so what was
    // really given is read back.
    EmscriptenWebGLContextAttributes got;
    if (emscripten_webgl_get_context_attributes(context, &got) != EMSCRIPTEN_RESULT_SUCCESS || !got.stencil) {
        emscripten_webgl_destroy_context(context);
        error = "this browser's WebGL has no stencil buffer";
        return nullptr;
    }
    emscripten_webgl_make_context_current(context);
    nimbo_web_install();
    std::unique_ptr<WebWindow> window(new WebWindow(context, options.width, options.height));
    window->setTitle(options.title);
    return window;
}

// The fitted size is held at 1 or more because `fitCanvas()` divides by it.
WebWindow::WebWindow(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context, int fitWidth, int fitHeight)
    : context_(context), fitWidth_(std::max(1, fitWidth)), fitHeight_(std::max(1, fitHeight)) {
    fitCanvas();
}

WebWindow::~WebWindow() { emscripten_webgl_destroy_context(context_); }

// Fitted to 800x600, a page of 1600x900 CSS pixels on a device ratio of 2 is enlarged by min(2,
// 1.5) = 1.5; the canvas gets 3200x1800 pixels and `ratio_` becomes 3. A page of 400x300 keeps 1,
// not 0.5: the stage is not shrunk here.
bool WebWindow::fitCanvas() {
    const double device = nimbo_web_ratio();
    const double cssWidth = nimbo_web_css_width(), cssHeight = nimbo_web_css_height();
    // A page larger than the fitted size both ways shows the stage enlarged to fill it, drawn at
    // the device's pixels, as a desktop window of that size is.
    const double enlarge = std::max(1.0, std::min(cssWidth / fitWidth_, cssHeight / fitHeight_));
    // A page laid out with no size still gets a canvas of one pixel.
    const int w = std::max(1, int(std::lround(cssWidth * device)));
    const int h = std::max(1, int(std::lround(cssHeight * device)));
    const auto ratio = float(device * enlarge);
    // Setting a canvas's size clears it even when the size is the same, so an unchanged one is
    // left alone. True tells `pollEvents()` to report a resize.
    if (w == width_ && h == height_ && ratio == ratio_) return false;
    width_ = w;
    height_ = h;
    ratio_ = ratio;
    emscripten_set_canvas_element_size(kCanvas, w, h);
    nimbo_web_set_stage_scale(enlarge);
    return true;
}

void WebWindow::pollEvents(std::vector<InputEvent>& out, int /*waitMs*/) {
    // The browser cannot be waited on: the loop's pace is the browser's frames.
    auto queued = web::takeText(nimbo_web_take_events());
    if (!queued) return;
    // Parsed without exceptions: broken text gives a discarded value, which is no array, and the
    // whole batch is dropped.
    nlohmann::json events = nlohmann::json::parse(*queued, nullptr, false);
    if (!events.is_array()) return;
    for (const auto& e : events) {
        if (!e.is_object()) continue;
        const std::string kind = text(e, "k");
        if (kind == "resize") {
            if (fitCanvas()) out.push_back(InputEvent{InputEvent::Kind::Resized});
        } else if (kind == "lost") {
            lost_ = true;
            // Runs at once, while events queued ahead of the loss still wait in `out` for the
            // caller.
            if (onLost_) onLost_();
        } else if (kind == "restored") {
            lost_ = false;
            // Made current before the handler runs, since GL objects can only be made in a current
            // context.
            emscripten_webgl_make_context_current(context_);
            if (onRestored_) onRestored_();
            out.push_back(InputEvent{InputEvent::Kind::Resized}); // draws the whole frame again
        } else {
            translate(e, out);
        }
    }
}

void WebWindow::setTitle(const std::string& title) { nimbo_web_set_title(title.c_str()); }

void WebWindow::startTextInput(float x, float y, float w, float h) {
    typing_ = true;
    nimbo_web_text_start(x, y, w, h);
}

void WebWindow::stopTextInput() {
    // A stop without a start does not reach the page.
    if (!typing_) return;
    typing_ = false;
    nimbo_web_text_stop();
}

void WebWindow::setIcon(int, int, const std::uint8_t*) {
    // The hosting page's own icon stands for the client.
}

// A running clock for measuring spans, not the time of day.
double WebWindow::nowMs() const { return emscripten_get_now(); }

std::unique_ptr<Window> openWindow(const WindowOptions& options, std::string& error) {
    return WebWindow::open(options, error);
}

} // namespace platform
