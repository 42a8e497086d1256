/*
 * Opens an SDL window with an OpenGL ES 2 context and turns SDL's events into the client's input
 * events. `open` picks a video driver and `openWithDriver` builds window and context, undoing its
 * own steps on failure, so a second attempt starts afresh. `pollEvents` feeds each SDL event to
 * `translate`, which relies on the size and ratio kept by `updateSize`, on the finger numbers of
 * `pointerOf` and on the minimised flag. A frame reaches the screen by `swapBuffers`, or in part
 * by `showRegion` where `findRegionCopy` found the GLX call for it.
 */
#include "platform/desktop/SdlWindow.h"

#include <GLES2/gl2.h>
#include <SDL_syswm.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

namespace platform {

namespace {

struct KeyName {
    SDL_Keycode sdl;
    int key;
};

// Both Enter keys give `KeyEnter`. A key that is not listed becomes `KeyNone`, and `translate`
// drops its events.
constexpr KeyName kKeys[] = {
    {SDLK_BACKSPACE, KeyBackspace},
    {SDLK_TAB, KeyTab},
    {SDLK_RETURN, KeyEnter},
    {SDLK_KP_ENTER, KeyEnter},
    {SDLK_ESCAPE, KeyEscape},
    {SDLK_DELETE, KeyDelete},
    {SDLK_LEFT, KeyLeft},
    {SDLK_RIGHT, KeyRight},
    {SDLK_UP, KeyUp},
    {SDLK_DOWN, KeyDown},
    {SDLK_HOME, KeyHome},
    {SDLK_END, KeyEnd},
    {SDLK_PAGEUP, KeyPageUp},
    {SDLK_PAGEDOWN, KeyPageDown},
    {SDLK_a, KeyA},
    {SDLK_c, KeyC},
    {SDLK_v, KeyV},
    {SDLK_x, KeyX},
    {SDLK_z, KeyZ},
};

int keyOf(SDL_Keycode code) {
    for (const auto& k : kKeys)
        if (k.sdl == code) return k.key;
    return KeyNone;
}

// Each KMOD mask covers the left and the right key, so either one sets the bit.
std::uint16_t modsOf(Uint16 m) {
    std::uint16_t out = 0;
    if (m & KMOD_SHIFT) out |= ModShift;
    if (m & KMOD_CTRL) out |= ModCtrl;
    if (m & KMOD_ALT) out |= ModAlt;
    if (m & KMOD_GUI) out |= ModMeta;
    return out;
}

// Counts the bytes that do not continue a UTF-8 sequence, which have the form 10xxxxxx. For "é",
// bytes C3 A9, C3 counts and A9 does not, giving 1.
int codePoints(const char* utf8) {
    int n = 0;
    for (const char* p = utf8; *p; ++p) n += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
    return n;
}

} // namespace

std::unique_ptr<Window> openWindow(const WindowOptions& options, std::string& error) {
    return SdlWindow::open(options, error);
}

namespace {
/// Blocks from this size up are mapped on their own, and go back to the system when freed.
constexpr int kMappedFromBytes = 128 * 1024;
} // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, std::string& error) {
    // A software GL driver keeps each texture in a block of the heap. Left to itself, the allocator
    // raises its mapping threshold after the first such block is freed, so the textures of later
    // screens stay in the heap, and in the process's memory, after their screen has gone.
    mallopt(M_MMAP_THRESHOLD, kMappedFromBytes);
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Without this SDL would also report touches as mouse events, and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // A headless run needs no display: the offscreen driver draws into memory, unless a driver was
    // chosen. Where it cannot, a hidden window of the usual driver serves.
    if (!options.visible && !std::getenv("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        auto window = openWithDriver(options, error);
        // The hint must go before the second attempt, which would otherwise ask for the offscreen
        // driver again.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (window) return window;
    }
    return openWithDriver(options, error);
}

std::unique_ptr<SdlWindow> SdlWindow::openWithDriver(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no window can be opened: ") + SDL_GetError();
        return nullptr;
    }
    // Undoes the steps taken so far, in reverse. It knows nothing of a GL context, so a caller
    // that has one deletes it first.
    auto fail = [&](const std::string& why, SDL_Window* w) {
        error = why;
        if (w) SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    };
    // SDL reads these when it creates the window and context, so they have to be set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* w = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     options.width, options.height, flags);
    if (!w) return fail(std::string("no window can be opened: ") + SDL_GetError(), nullptr);
    SDL_GLContext context = SDL_GL_CreateContext(w);
    if (!context) return fail(std::string("no usable OpenGL ES 2 context: ") + SDL_GetError(), w);
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int stencil = 0;
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    // The attributes are only a request, so what the context really got is checked here.
    if (!version || stencil < 8) {
        SDL_GL_DeleteContext(context);
        return fail(version ? "the OpenGL ES context has no 8-bit stencil buffer" : "no usable OpenGL ES 2 context", w);
    }
    // The loop paces itself; a visible window also waits for the display.
    SDL_GL_SetSwapInterval(options.visible ? 1 : 0);
    // Text input is off until a field asks for it, so that no input method opens by itself.
    SDL_StopTextInput();
    // The constructor is private, so `make_unique` cannot reach it.
    return std::unique_ptr<SdlWindow>(new SdlWindow(w, context));
}

// Expects the context to be current, as it is right after its creation: `findRegionCopy` asks GLX
// for the current one.
SdlWindow::SdlWindow(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {
    updateSize();
    findRegionCopy();
}

// On X11 with a GLX context whose driver offers MESA_copy_sub_buffer; other systems, and contexts made
// through EGL, swap whole.
void SdlWindow::findRegionCopy() {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL requires the version to be filled in before the call below.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window_, &info) || info.subsystem != SDL_SYSWM_X11) return;
    using GetContext = void* (*)();
    using GetDrawable = unsigned long (*)();
    using QueryExtensions = const char* (*)(void*, int);
    const auto getContext = reinterpret_cast<GetContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    const auto getDrawable = reinterpret_cast<GetDrawable>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    const auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    // With an EGL context the GLX functions may exist, but GLX has no current context.
    if (!getContext || !getDrawable || !query || !getContext()) return;
    const char* extensions = query(info.info.x11.display, DefaultScreen(info.info.x11.display));
    const std::string_view name = "GLX_MESA_copy_sub_buffer";
    bool offered = false;
    // Compares whole names between spaces, so that a longer name that merely contains this one
    // does not match. At the last name `find` gives npos, `end` becomes the remaining length, and
    // the clamped removal empties `rest`, which ends the loop.
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty() && !offered;) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        offered = rest.substr(0, end) == name;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    if (!offered) return;
    copyRegion_ = reinterpret_cast<CopyRegion>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    display_ = info.info.x11.display;
    drawable_ = getDrawable();
    // `showsRegions` goes by this pointer, so without a drawable it has to be null.
    if (!drawable_) copyRegion_ = nullptr;
#endif
}

// Takes GL window coordinates, with rows counted from the bottom. False means that nothing was
// shown and the caller must swap instead; a region left empty by the clamping still counts as
// shown. In a window 800 wide, x 790 with width 50 is cut to width 10.
bool SdlWindow::showRegion(int x, int y, int width, int height) {
    if (!copyRegion_ || minimised_) return false;
    x = std::clamp(x, 0, width_), y = std::clamp(y, 0, height_);
    width = std::clamp(width, 0, width_ - x), height = std::clamp(height, 0, height_ - y);
    if (width > 0 && height > 0) copyRegion_(display_, drawable_, x, y, width, height);
    return true;
}

// The context goes before its window, and the window before the video subsystem, whose quit
// balances the init in `openWithDriver`.
SdlWindow::~SdlWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The ratio is drawable pixels per window unit: 1600 pixels over a width of 800 gives 2. A zero
// width gives 1.
void SdlWindow::updateSize() {
    int points = 0, pointsHigh = 0;
    SDL_GetWindowSize(window_, &points, &pointsHigh);
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    ratio_ = points > 0 ? float(width_) / float(points) : 1.f;
}

// Gives a finger the lowest number from 1 up that no other finger holds: with 1 and 3 taken, a new
// finger gets 2. An unknown finger without `add` gives -1.
int SdlWindow::pointerOf(SDL_FingerID finger, bool add) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!add) return -1;
    int next = 1;
    for (bool taken = true; taken; ++next) {
        taken = false;
        for (const auto& [id, pointer] : fingers_) taken = taken || pointer == next;
        if (!taken) break;
    }
    fingers_[finger] = next;
    return next;
}

// Appends at most one event: a case that breaks reaches the push at the end, and one that returns
// drops the event.
void SdlWindow::translate(const SDL_Event& e, std::vector<InputEvent>& out) {
    using K = InputEvent::Kind;
    // SDL_QUIT keeps this initial value; the other cases that get to the push replace it.
    InputEvent ev{K::Quit};
    switch (e.type) {
    case SDL_QUIT:
        break;
    case SDL_MOUSEMOTION:
        ev = {K::PointerMove, float(e.motion.x) * ratio_, float(e.motion.y) * ratio_};
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        ev = {e.type == SDL_MOUSEBUTTONDOWN ? K::PointerDown : K::PointerUp, float(e.button.x) * ratio_,
              float(e.button.y) * ratio_};
        ev.button = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : 3;
        break;
    case SDL_MOUSEWHEEL: {
        // A flipped wheel reports its values negated, so this brings both directions to one sign.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        ev = {K::Wheel, e.wheel.preciseX * flip, e.wheel.preciseY * flip};
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Only a touch that goes down gets a new number; a motion or lift of an unknown finger is
        // dropped.
        const int pointer = pointerOf(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
        if (pointer < 0) return;
        const K kind = e.type == SDL_FINGERDOWN ? K::PointerDown
                       : e.type == SDL_FINGERUP ? K::PointerUp
                                                : K::PointerMove;
        // SDL gives finger positions as fractions of the window, so they scale by the drawable
        // size and not by the ratio: 0.5 of 1600 pixels is 800.
        ev = {kind, e.tfinger.x * float(width_), e.tfinger.y * float(height_)};
        ev.pointer = pointer;
        ev.button = 1;
        // Frees the number for the next touch, after this event has taken it.
        if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
        break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        ev = {e.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp};
        ev.key = keyOf(e.key.keysym.sym);
        if (ev.key == KeyNone) return;
        ev.mods = modsOf(e.key.keysym.mod);
        ev.repeat = e.key.repeat != 0;
        break;
    case SDL_TEXTINPUT:
        ev = {K::Text};
        ev.text = e.text.text;
        break;
    case SDL_TEXTEDITING:
        ev = {K::Composition};
        ev.text = e.edit.text;
        ev.cursor = e.edit.start;
        break;
    case SDL_TEXTEDITING_EXT:
        ev = {K::Composition};
        ev.text = e.editExt.text ? e.editExt.text : "";
        // The cursor counts characters, not bytes, so its upper limit is the number of code
        // points.
        ev.cursor = std::min(e.editExt.start, codePoints(ev.text.c_str()));
        // The receiver of this event owns its text, which was copied above.
        SDL_free(e.editExt.text);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        ev = {K::Suspended};
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        ev = {K::Resumed};
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Comes before the event is queued, so that whoever handles `Resized` reads the new
            // size.
            updateSize();
            ev = {K::Resized};
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            // What the window showed is lost: the next frame is drawn and shown whole.
            ev = {K::Resized};
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            ev = {K::FocusGained};
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            ev = {K::FocusLost};
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag pairs the events: a repeated minimise sends no second `Suspended`, and
            // maximising a window that was not minimised sends no `Resumed`.
            if (minimised_) return;
            minimised_ = true;
            ev = {K::Suspended};
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (!minimised_) return;
            minimised_ = false;
            ev = {K::Resumed};
            break;
        default:
            return;
        }
        break;
    default:
        return;
    }
    out.push_back(std::move(ev));
}

// Appends to `out` without clearing it. With a positive `waitMs` it sleeps until the first event
// or the timeout, then drains the queue; otherwise it never waits.
void SdlWindow::pollEvents(std::vector<InputEvent>& out, int waitMs) {
    SDL_Event e;
    if (waitMs > 0) {
        if (!SDL_WaitEventTimeout(&e, waitMs)) return;
        translate(e, out);
    }
    while (SDL_PollEvent(&e)) translate(e, out);
}

void SdlWindow::swapBuffers() { SDL_GL_SwapWindow(window_); }

void SdlWindow::setTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

void SdlWindow::startTextInput(float x, float y, float w, float h) {
    // The caller gives drawable pixels and SDL wants window units, the reverse of the pointer
    // conversion: at ratio 2, x 300 becomes 150.
    SDL_Rect r{int(x / ratio_), int(y / ratio_), int(w / ratio_), int(h / ratio_)};
    SDL_SetTextInputRect(&r);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void SdlWindow::stopTextInput() {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
}

void SdlWindow::setIcon(int width, int height, const std::uint8_t* rgba) {
    // The surface borrows `rgba` rather than copying it, so the pixels must stay valid during this
    // call, in rows of exactly width * 4 bytes.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32, width * 4,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!s) return;
    SDL_SetWindowIcon(window_, s);
    SDL_FreeSurface(s);
}

double SdlWindow::nowMs() const {
    // Converting to double before multiplying keeps fractions of a millisecond: 2,500,000 ticks at
    // 1,000,000,000 per second give 2.5. The starting point is arbitrary, so only differences mean
    // anything.
    return double(SDL_GetPerformanceCounter()) * 1000.0 / double(SDL_GetPerformanceFrequency());
}

} // namespace platform
