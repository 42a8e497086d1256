#pragma once

#include "engine/text/TextStyle.h"

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// A stretch of text of one style; a line break is the character '\n'.
struct TextRun {
    std::u32string text;
    TextStyle style;
};

class MarkupArg;

/// Text that is known to be markup: the program's own (a literal, or its text table) or plain text
/// that went through `escape`. A `std::string` never becomes Markup by itself, so outside text
/// cannot change the look of a label by accident.
///
/// The markup understood: `<br/>`, `<b>`, `<font color='#RRGGBB' size='30' bold='true' face='…'>`
/// with either quotes, and the entities `&lt;` `&gt;` `&amp;` `&quot;` `&apos;` `&nbsp;`, numeric
/// ones and the accented letters by name. Broken markup and invalid UTF-8 show as best they can:
/// an unclosed tag or an unknown entity is shown as written, an unknown tag is left out.
class Markup {
public:
    Markup() = default;
    /// The program's own markup, written in its source.
    template <std::size_t N>
    explicit Markup(const char (&literal)[N]) : source_(literal, N - 1) {}
    /// Markup the program trusts although it is not a literal: its own text table.
    static Markup trusted(std::string source);
    /// Plain text that shows exactly as it stands, and that no later `fill` reads as a placeholder.
    static Markup escape(std::string_view plain);

    [[nodiscard]] const std::string& source() const { return source_; }
    [[nodiscard]] bool empty() const { return source_.empty(); }

    /// Replaces every {n} by the n-th argument in one pass: plain arguments are escaped, Markup
    /// arguments go in as they are, and nothing put in is read again. A placeholder with no
    /// argument stays as written.
    [[nodiscard]] Markup fill(std::initializer_list<MarkupArg> args) const;
    template <class... A>
    [[nodiscard]] Markup operator()(const A&... args) const;

    Markup& operator+=(const Markup& o) {
        source_ += o.source_;
        return *this;
    }
    friend Markup operator+(Markup a, const Markup& b) { return a += b; }
    friend bool operator==(const Markup&, const Markup&) = default;

    /// The styled runs it shows, on top of `base`.
    [[nodiscard]] std::vector<TextRun> runs(const TextStyle& base) const;
    /// What it shows, without styles, as UTF-8.
    [[nodiscard]] std::string plainText() const;

private:
    std::string source_;
};

/// An argument of `Markup::fill`: plain text (escaped), markup (kept) or a number.
class MarkupArg {
public:
    MarkupArg(std::string_view plain) : text_(Markup::escape(plain).source()) {}
    MarkupArg(const std::string& plain) : MarkupArg(std::string_view(plain)) {}
    MarkupArg(const char* plain) : MarkupArg(std::string_view(plain ? plain : "")) {}
    MarkupArg(const Markup& markup) : text_(markup.source()) {}
    template <std::integral T>
    MarkupArg(T n) : text_(std::to_string(n)) {}

    [[nodiscard]] const std::string& text() const { return text_; }

private:
    std::string text_;
};

template <class... A>
Markup Markup::operator()(const A&... args) const {
    return fill({MarkupArg(args)...});
}

} // namespace eng
