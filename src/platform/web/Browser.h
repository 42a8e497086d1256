#pragma once

// The functions of browser.js, the browser's side of the web platform. Texts that they return are
// allocated with malloc for the caller to free, or null.
extern "C" {
void nimbo_web_install();
char* nimbo_web_take_events();
double nimbo_web_css_width();
double nimbo_web_css_height();
double nimbo_web_ratio();
/// CSS pixels to a unit of the stage, for what the page places over the canvas.
void nimbo_web_set_stage_scale(double scale);
int nimbo_web_hidden();
void nimbo_web_set_title(const char* title);
void nimbo_web_text_start(double x, double y, double w, double h);
void nimbo_web_text_stop();

char* nimbo_web_store_get(const char* key);
int nimbo_web_store_set(const char* key, const char* value);
void nimbo_web_store_remove(const char* key);
void nimbo_web_store_clear(const char* prefix);

int nimbo_web_page_available();
int nimbo_web_page_call(const char* name, const char* argsJson);
void nimbo_web_page_register(const char* name);
char* nimbo_web_page_take();
char* nimbo_web_page_setting(const char* key);
char* nimbo_web_page_search();
/// Opens a link in a new tab, apart from this page.
int nimbo_web_open_url(const char* url);

/// An iframe over the canvas: made hidden, then given a page and a place in units of the stage
/// over the canvas (an empty place hides it), and removed.
int nimbo_web_frame_open();
void nimbo_web_frame_load(int id, const char* url);
void nimbo_web_frame_place(int id, double x, double y, double width, double height);
void nimbo_web_frame_close(int id);

void nimbo_web_picture_decode(int id, const void* bytes, int size);

int nimbo_web_audio_open();
void nimbo_web_audio_load(unsigned id, const void* bytes, int size);
void nimbo_web_audio_release(unsigned id);
void nimbo_web_audio_play(unsigned id, double volume);
void nimbo_web_audio_loop(unsigned id, double volume);
void nimbo_web_audio_loop_volume(double volume);
void nimbo_web_audio_stop_loop();

void nimbo_web_clipboard_watch();
char* nimbo_web_clipboard_text();
void nimbo_web_clipboard_set(const char* text);
}

#include <cstdlib>
#include <optional>
#include <string>

namespace platform::web {

/// Takes a text that browser.js allocated: nothing for null.
inline std::optional<std::string> takeText(char* text) {
    if (!text) return std::nullopt;
    std::string s(text);
    std::free(text);
    return s;
}

} // namespace platform::web
