#pragma once

#include "platform/Window.h"

#include <emscripten/html5.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {

/// The page's canvas with a WebGL 1 context (with stencil), sized to the canvas's place on the
/// page at the device's pixel ratio. A unit of the stage is a CSS pixel, but on a page larger than
/// the options' size both ways the stage is enlarged to fill it (its smaller side then keeps that
/// size), as a desktop window of the page's size shows it. Pointer, touch, key and text input come
/// from the browser's event listeners (browser.js), text through a hidden field so that input
/// methods and on-screen keyboards work. A hidden page reports Hidden, and a lost context is
/// restored: `onContextRestored` runs once the context is back, for the drawing back end to rebuild
/// what it held.
class WebWindow final : public Window {
public:
    /// Null with `error` set when the browser gives no WebGL context.
    static std::unique_ptr<WebWindow> open(const WindowOptions& options, std::string& error);
    ~WebWindow() override;
    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;

    void pollEvents(std::vector<InputEvent>& out, int waitMs) override;
    int width() const override { return width_; }
    int height() const override { return height_; }
    float pixelRatio() const override { return ratio_; }
    void swapBuffers() override {}
    void setTitle(const std::string& title) override;
    void startTextInput(float x, float y, float w, float h) override;
    void stopTextInput() override;
    void setIcon(int width, int height, const std::uint8_t* rgba) override;
    double nowMs() const override;

    /// Whether the context is lost now (drawing is then dropped by the browser).
    [[nodiscard]] bool contextLost() const { return lost_; }
    void onContextLost(std::function<void()> fn) { onLost_ = std::move(fn); }
    void onContextRestored(std::function<void()> fn) { onRestored_ = std::move(fn); }

private:
    WebWindow(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context, int fitWidth, int fitHeight);
    /// Matches the canvas's drawing buffer to its size on the page; true when that changed.
    bool fitCanvas();

    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
    int fitWidth_, fitHeight_;
    int width_ = 0, height_ = 0;
    float ratio_ = 1;
    bool lost_ = false, typing_ = false;
    std::function<void()> onLost_, onRestored_;
};

} // namespace platform
