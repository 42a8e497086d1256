/*
 * Feeds hand-made SDL events through the real SDL queue into an opened window and compares what
 * pollEvents gives back. The first test opens a window, drains the events caused by opening it,
 * pushes a fixed script and reads the translation in order, then resizes and reads again. The
 * second test asks for a driver that does not exist and expects a null window with a message.
 */
#include "platform/Window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using Kind = platform::InputEvent::Kind;

// The other fields stay zero, the window id included.
SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

TEST(Window, TranslatesTheSystemsEvents) {
    std::string error;
    auto window = platform::openWindow({"test", 320, 200, false, true}, error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_EQ(window->width(), 320);
    EXPECT_EQ(window->height(), 200);
    std::vector<platform::InputEvent> events;
    window->pollEvents(events, 0); // what opening the window said

    std::vector<SDL_Event> in;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10, e.button.y = 20;
    in.push_back(e);
    e = {};
    e.type = SDL_TEXTEDITING;
    std::strcpy(e.edit.text, "Việ");
    e.edit.start = 2;
    in.push_back(e);
    e = {};
    e.type = SDL_TEXTINPUT;
    std::strcpy(e.text.text, "Việt");
    in.push_back(e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_RETURN;
    e.key.keysym.mod = KMOD_LSHIFT;
    in.push_back(e);
    e.key.keysym.sym = SDLK_F13; // of no interest to views: dropped
    in.push_back(e);
    // Gives down, down, up: the second 7 finds a finger press at the back of the list and so
    // becomes the release. Finger 9 in between shows that two touches are tracked apart.
    for (int finger : {7, 9, 7}) {
        e = {};
        e.type = finger == 7 && in.back().type == SDL_FINGERDOWN ? SDL_FINGERUP : SDL_FINGERDOWN;
        e.tfinger.fingerId = finger;
        e.tfinger.x = 0.5f, e.tfinger.y = 0.25f;
        in.push_back(e);
    }
    in.push_back(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    in.push_back(windowEvent(SDL_WINDOWEVENT_MINIMIZED)); // said once
    in.push_back(windowEvent(SDL_WINDOWEVENT_RESTORED));
    in.push_back(windowEvent(SDL_WINDOWEVENT_RESTORED)); // not suspended: nothing to resume
    e = {};
    e.type = SDL_QUIT;
    in.push_back(e);
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on failure, so a lost event stops the test here.
    for (auto& ev : in) ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();

    events.clear();
    window->pollEvents(events, 10);
    std::vector<Kind> kinds;
    for (const auto& ev : events) kinds.push_back(ev.kind);
    // Thirteen events go in and ten come out: F13, the second minimize and the second restore
    // leave no trace.
    const std::vector<Kind> expected = {Kind::PointerDown, Kind::Composition, Kind::Text,      Kind::KeyDown,
                                        Kind::PointerDown, Kind::PointerDown, Kind::PointerUp, Kind::Suspended,
                                        Kind::Resumed,     Kind::Quit};
    ASSERT_EQ(kinds, expected);
    EXPECT_EQ(events[0].x, 10);
    EXPECT_EQ(events[0].y, 20);
    EXPECT_EQ(events[0].button, 1);
    EXPECT_EQ(events[0].pointer, 0);
    EXPECT_EQ(events[1].text, "Việ");
    EXPECT_EQ(events[1].cursor, 2);
    EXPECT_EQ(events[2].text, "Việt");
    EXPECT_EQ(events[3].key, platform::KeyEnter);
    EXPECT_EQ(events[3].mods, platform::ModShift);
    // The mouse is pointer 0. Fingers are numbered from 1 in order of arrival, so ids 7 and 9
    // become 1 and 2, and lifting 7 reports 1 again.
    EXPECT_EQ(events[4].pointer, 1);
    // Finger positions are fractions of the window: 0.5 * 320 = 160 and 0.25 * 200 = 50.
    EXPECT_EQ(events[4].x, 160);
    EXPECT_EQ(events[4].y, 50);
    EXPECT_EQ(events[5].pointer, 2);
    EXPECT_EQ(events[6].pointer, 1);

    // A resize is announced with the new drawable size.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 240);
    events.clear();
    window->pollEvents(events, 0);
    ASSERT_FALSE(events.empty());
    // The last event is the one compared, since a resize may bring others before it.
    EXPECT_EQ(events.back().kind, Kind::Resized);
    EXPECT_EQ(window->width(), 400);
    EXPECT_EQ(window->height(), 240);
    EXPECT_EQ(window->pixelRatio(), 1);
}

TEST(Window, WithoutAUsableDriverOpenGivesAClearError) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    std::string error;
    auto window = platform::openWindow({"test", 100, 100, true, true}, error);
    // The hint belongs to the whole process, so it is undone before the checks; otherwise windows
    // opened later would ask for the missing driver too.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, nullptr, SDL_HINT_OVERRIDE);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    EXPECT_EQ(window, nullptr);
    EXPECT_NE(error.find("no window"), std::string::npos) << error;
}

} // namespace
