#pragma once

#include "engine/geom/Geometry.h"

#include <string>

namespace eng {

enum class Align : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Center, Bottom };

/// How a stretch of text looks: a font by name ("Arial" is the sans face; a bitmap font goes by
/// the name it was registered under), its size in stage units, its colour and weight.
struct TextStyle {
    std::string font = "Arial";
    float size = 24;
    Color color = kWhite;
    bool bold = false;
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A soft halo of one colour around the letters, `blur` stage units wide; `strength` above 1 makes
/// it denser. Off while `blur` is 0.
struct Glow {
    Color color = Color::rgb(0);
    float blur = 0;
    float strength = 1;
    friend bool operator==(const Glow&, const Glow&) = default;
};

/// The whole look of a text field: the style of its text and how its lines sit in its box.
struct TextFormat {
    std::string font = "Arial";
    float size = 24;
    Color color = kWhite;
    bool bold = false;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    /// Extra space between lines, in stage units; may be negative.
    float leading = 0;
    Glow glow;

    [[nodiscard]] TextStyle style() const { return {font, size, color, bold}; }
    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

} // namespace eng
