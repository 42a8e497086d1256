#pragma once

#include "engine/display/Node.h"
#include "engine/text/Markup.h"
#include "engine/text/TextField.h"
#include "engine/ui/Label.h"

#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Quad;

namespace events {
/// Raised on a text input when Enter is pressed in it (in a multi-line one, Enter breaks the line).
inline constexpr std::string_view ENTER = "enter";
} // namespace events

/// A field the player types into, as native as the platform allows: caret, selection by pointer and
/// keys, copy and paste, composition by the system's input method, a prompt while empty, an icon,
/// a password mask, a set of allowed characters and a maximum length. It raises CHANGE when the
/// player changes the text (never for `setText`), ENTER, and FOCUS_IN and FOCUS_OUT.
///
/// Read-only and selectable, it shows markup that can be selected and copied as plain text.
class TextInput : public Node {
public:
    /// A height of 0 gives one line of the format's size (and grows with the lines when multi-line).
    explicit TextInput(TextFormat format = {}, float width = 200, float height = 0);

    /// Sets the text from code: neither the allowed characters nor the maximum length apply.
    void setText(std::string_view plain);
    /// Shows markup; the input becomes read-only.
    void setMarkup(const Markup& markup);
    /// The text, UTF-8 with its marks composed; never the composition in progress.
    [[nodiscard]] const std::string& text() const { return text8_; }

    void setPrompt(std::string_view prompt);
    /// The prompt's own look (by default the input's format, half transparent).
    [[nodiscard]] TextField& prompt() { return *prompt_; }
    [[nodiscard]] TextField& field() { return *field_; }
    void setFormat(const TextFormat& format);
    [[nodiscard]] const TextFormat& format() const { return field_->format(); }
    void setIcon(Ref<Node> icon, float gap = 8);
    void setBackground(Ref<Node> background);
    void setPadding(Padding padding);
    void resize(float width, float height);
    [[nodiscard]] float boxWidth() const { return boxW_; }
    [[nodiscard]] float boxHeight() const { return boxH_; }

    /// Shows a dot for each character; the text can then be neither copied nor cut.
    void setPassword(bool on);
    [[nodiscard]] bool password() const { return password_; }
    /// Characters the player may type: single ones and ranges ("+0-9", "A-Za-z0-9"), "^" to exclude
    /// the rest, "\\" before a special one. Empty allows all.
    void setRestrict(std::string_view spec);
    /// At most this many characters may be typed or pasted (0: no limit); text set from code may
    /// be longer.
    void setMaxChars(int n);
    [[nodiscard]] int maxChars() const { return maxChars_; }
    void setMultiline(bool on);
    void setEditable(bool on);
    void setSelectable(bool on);
    [[nodiscard]] bool editable() const { return editable_; }

    /// Caret and selection, in characters of `text()`; the selection runs between the anchor and
    /// the caret.
    [[nodiscard]] int caret() const { return caret_; }
    [[nodiscard]] int selectionBegin() const { return std::min(anchor_, caret_); }
    [[nodiscard]] int selectionEnd() const { return std::max(anchor_, caret_); }
    void select(int anchor, int caret);
    void selectAll();
    [[nodiscard]] std::string selectedText() const;
    /// The composition that the input method shows, not yet part of the text.
    [[nodiscard]] const std::string& composition() const { return composition8_; }

    /// Takes the keyboard (and shows the system's text input), or gives it up.
    void focus();
    void blur();
    [[nodiscard]] bool focused();

    /// Whether a character may be typed under the restriction.
    [[nodiscard]] bool allows(char32_t c) const;

protected:
    void onStageChange(bool entered) override;
    /// The text is drawn over the children (background, icon), clipped to its area, and is kept
    /// out of the children so that the input's size is its box however far the text runs.
    void renderChildren(Painter& painter, const Matrix& matrix, float alpha) override;
    [[nodiscard]] Rect contentBounds() const override { return {0, 0, boxW_, shownH_}; }
    [[nodiscard]] bool hasContent() const override { return true; }

private:
    void onKey(const Event& e);
    void onText(const Event& e);
    void onComposition(const Event& e);
    void endComposition();
    void onFocusIn();
    void onFocusOut();
    /// Gives the keyboard to the next (`step` 1) or the previous (-1) shown, editable input of the
    /// smallest group above this one that holds another, as Tab does in a form, round and round;
    /// false where there is none.
    bool focusNeighbour(int step);
    void onStageRelease(const Event& e);
    void onWheel(const Event& e);
    void onPointer(const Touch& t);

    /// Replaces the selection by typed or pasted text, filtered and cut to the maximum length.
    void insert(std::u32string_view typed);
    void erase(int from, int to);
    void moveCaret(int to, bool extend);
    void copy(bool cut);
    void paste();
    void userChanged();
    void refresh();
    void placeCaret();
    void scrollToCaret();
    [[nodiscard]] int indexAt(Point global) const;
    /// Characters of the shown text (the composition included) from characters of `text_`.
    [[nodiscard]] int shownIndex(int index) const;
    [[nodiscard]] int wordStart(int from) const;
    [[nodiscard]] int wordEnd(int from) const;
    [[nodiscard]] int lineMove(int from, int lines) const;
    [[nodiscard]] Rect textArea() const;

    Ref<Node> background_, icon_;
    Ref<Node> clip_, content_; // the text's area, outside the tree of children
    Ref<TextField> field_, prompt_;
    Ref<Quad> caretQuad_;
    std::vector<Ref<Quad>> selectionQuads_;
    Ref<Quad> underline_;
    Padding padding_ = {4, 2, 4, 2};
    float boxW_, boxH_, shownH_ = 0, gap_ = 8;
    float scrollX_ = 0, scrollY_ = 0;

    std::u32string text_, composition_;
    std::string text8_, composition8_;
    bool markup_ = false;
    int caret_ = 0, anchor_ = 0, compositionCursor_ = 0;
    bool password_ = false, multiline_ = false, editable_ = true, selectable_ = true;
    int maxChars_ = 0;
    struct Range {
        char32_t first, last;
    };
    std::vector<Range> allowed_, denied_;
    bool restricted_ = false;
    bool dragging_ = false, caretOn_ = false, hostStarted_ = false;
    TimerId blink_ = 0;
    std::optional<Millis> compositionEndedAt_;
    std::int64_t lastPressMs_ = -1000;
    Point lastPress_;
};

} // namespace eng
