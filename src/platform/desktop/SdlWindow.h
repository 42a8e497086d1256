#pragma once

#include "platform/Window.h"

#include <SDL.h>

#include <map>

namespace platform {

/// The desktop window: SDL2 with an OpenGL ES 2 context that has an 8-bit stencil. Pointer positions
/// are turned into drawable pixels; minimising the window suspends the client and restoring resumes it.
class SdlWindow final : public Window {
public:
    /// Null with `error` set when no window or no usable OpenGL ES 2 context can be had.
    static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string& error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void pollEvents(std::vector<InputEvent>& out, int waitMs) override;
    int width() const override { return width_; }
    int height() const override { return height_; }
    float pixelRatio() const override { return ratio_; }
    void swapBuffers() override;
    bool showsRegions() const override { return copyRegion_ != nullptr; }
    bool showRegion(int x, int y, int width, int height) override;
    void setTitle(const std::string& title) override;
    void startTextInput(float x, float y, float w, float h) override;
    void stopTextInput() override;
    void setIcon(int width, int height, const std::uint8_t* rgba) override;
    double nowMs() const override;

private:
    static std::unique_ptr<SdlWindow> openWithDriver(const WindowOptions& options, std::string& error);
    SdlWindow(SDL_Window* window, SDL_GLContext context);
    void updateSize();
    void findRegionCopy();
    void translate(const SDL_Event& e, std::vector<InputEvent>& out);
    int pointerOf(SDL_FingerID finger, bool add);

    SDL_Window* window_;
    SDL_GLContext context_;
    int width_ = 0, height_ = 0;
    float ratio_ = 1;
    bool minimised_ = false;
    std::map<SDL_FingerID, int> fingers_;
    // Copies a rectangle of the back buffer to the front without a swap, where the X11 GL has it.
    using CopyRegion = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    CopyRegion copyRegion_ = nullptr;
    void* display_ = nullptr;
    unsigned long drawable_ = 0;
};

} // namespace platform
