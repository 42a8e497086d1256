#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// What the window reports between two turns of the loop. Positions are in window pixels
/// (drawable pixels, so HiDPI is already applied).
struct InputEvent {
    enum class Kind : std::uint8_t {
        PointerMove,
        PointerDown,
        PointerUp,
        Wheel,
        KeyDown,
        KeyUp,
        Text,        // committed text, UTF-8
        Composition, // text being composed by an input method, not yet committed
        Resized,
        FocusGained,
        FocusLost,
        Suspended, // the app is stopped (a device's background): time stands still
        Resumed,
        Hidden, // out of sight (a hidden page): time and messages go on, nothing is drawn
        Shown,
        Quit,
    };
    Kind kind;
    float x = 0, y = 0; // pointer position; wheel: x and y scroll amounts
    int pointer = 0;    // 0 is the mouse; touches count from 1
    int button = 0;     // 1 left, 2 middle, 3 right
    int key = 0;        // a Key code
    std::uint16_t mods = 0;
    bool repeat = false;
    std::string text; // Text and Composition
    int cursor = 0;   // Composition: caret within text, in code points
};

/// Keys that views react to; letters and digits arrive as Text.
enum Key : int {
    KeyNone = 0,
    KeyBackspace = 8,
    KeyTab = 9,
    KeyEnter = 13,
    KeyEscape = 27,
    KeyDelete = 127,
    KeyLeft = 0x100,
    KeyRight,
    KeyUp,
    KeyDown,
    KeyHome,
    KeyEnd,
    KeyPageUp,
    KeyPageDown,
    KeyA,
    KeyC,
    KeyV,
    KeyX,
    KeyZ,
};

enum Mod : std::uint16_t { ModShift = 1, ModCtrl = 2, ModAlt = 4, ModMeta = 8 };

/// The window with its GL context. Created current; everything is called from the one thread.
class Window {
public:
    virtual ~Window() = default;

    /// Takes the events that arrived since the last call, waiting at most `waitMs` for the first
    /// (0: do not wait).
    virtual void pollEvents(std::vector<InputEvent>& out, int waitMs) = 0;
    /// Size in drawable pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Drawable pixels per window point (2 on a HiDPI screen).
    virtual float pixelRatio() const = 0;
    virtual void swapBuffers() = 0;
    /// Whether `showRegion` can show part of the back buffer without swapping.
    virtual bool showsRegions() const { return false; }
    /// Shows a rectangle of the back buffer (rows counted from the bottom, as GL counts them) and
    /// leaves the back buffer as it was; false when it could not.
    virtual bool showRegion(int /*x*/, int /*y*/, int /*width*/, int /*height*/) { return false; }
    virtual void setTitle(const std::string& title) = 0;
    /// Shows the system's text input (and its input method's window near `x, y, w, h`), or hides it.
    virtual void startTextInput(float x, float y, float w, float h) = 0;
    virtual void stopTextInput() = 0;
    /// Sets the window's icon from straight RGBA pixels.
    virtual void setIcon(int width, int height, const std::uint8_t* rgba) = 0;
    /// Milliseconds of a steady clock, for pacing the loop.
    virtual double nowMs() const = 0;
};

struct WindowOptions {
    std::string title = "Nimbo";
    int width = 1136, height = 640;
    bool visible = true; // false for a headless run (an offscreen surface of the same size)
    bool resizable = true;
};

/// Opens the window and its OpenGL ES 2 context; gives null with `error` set when that fails.
std::unique_ptr<Window> openWindow(const WindowOptions& options, std::string& error);

} // namespace platform
