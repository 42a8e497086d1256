/*
 * Edits, selects and shows text of one or more lines, with the keyboard, the input method and the
 * pointer as its sources. text_ holds the committed code points, and anchor_ and caret_ are
 * indices into it; an unfinished composition is kept apart and only drawn at the caret. User edits
 * pass through insert or erase, then userChanged, which raises CHANGE. refresh rebuilds all that
 * is shown from this state, so a change to text, selection or settings has to end there, while the
 * blink timer needs only placeCaret.
 */
#include "engine/ui/TextInput.h"

#include "engine/core/Context.h"
#include "engine/display/Mask.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/Touch.h"
#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextInputHost.h"
#include "platform/Window.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr char32_t kMaskDot = 0x2022;
constexpr Millis kBlinkMs = 530;
/// Two presses this close in time and place select a word.
constexpr Millis kDoubleClickMs = 400;
constexpr float kDoubleClickDistance = 6;
constexpr Color kSelection = Color::rgb(0x3390FF, 0.45f);
constexpr float kPromptAlpha = 0.5f;
/// Room kept between the caret and the edge when the text scrolls.
constexpr float kCaretMargin = 2;
/// Lines that one step of the wheel scrolls.
constexpr float kWheelLines = 3;

// Word moves and double clicks break at these characters, so "12-05" counts as two words.
bool isWordChar(char32_t c) { return !unicode::isBlank(c) && c != U'\n' && c != U'.' && c != U',' && c != U'-'; }

} // namespace

// clip_ is not added as a child of the input: renderChildren draws it and indexAt subtracts its
// position by hand. content_ is created inside it, so clip_ has to be declared first.
TextInput::TextInput(TextFormat format, float width, float height)
    : clip_(make<Node>()), content_(clip_->addChild<Node>()), boxW_(std::max(0.f, width)),
      boxH_(std::max(0.f, height)) {
    prompt_ = content_->addChild<TextField>(format);
    prompt_->setAlpha(kPromptAlpha);
    prompt_->setTouchable(false);
    field_ = content_->addChild<TextField>(format);
    underline_ = content_->addChild<Quad>(1, 1, format.color);
    caretQuad_ = content_->addChild<Quad>(1, 1, format.color);
    underline_->setVisible(false);
    caretQuad_->setVisible(false);
    caretQuad_->setTouchable(false);
    onTouch([this](const Touch& t) { onPointer(t); });
    listen(*this, events::KEY_DOWN, &TextInput::onKey);
    listen(*this, events::TEXT_INPUT, &TextInput::onText);
    listen(*this, events::COMPOSITION, &TextInput::onComposition);
    listen(*this, events::FOCUS_IN, &TextInput::onFocusIn);
    listen(*this, events::FOCUS_OUT, &TextInput::onFocusOut);
    listen(*this, events::WHEEL, &TextInput::onWheel);
    refresh();
}

// --------------------------------------------------------------------- settings

void TextInput::setText(std::string_view plain) {
    markup_ = false;
    text_ = unicode::compose(utf8::decode(plain));
    text8_ = utf8::encode(text_);
    caret_ = anchor_ = int(text_.size());
    refresh();
}

// Markup makes the input read-only, and refresh then leaves the field's runs alone. The plain text
// is read back from the field, so selecting and copying work on what it shows. A later setText
// ends markup mode, but editing stays off until setEditable turns it on.
void TextInput::setMarkup(const Markup& markup) {
    markup_ = true;
    editable_ = false;
    field_->setMarkup(markup);
    text_ = utf8::decode(field_->text());
    text8_ = field_->text();
    caret_ = anchor_ = 0;
    composition_.clear(), composition8_.clear();
    refresh();
}

void TextInput::setPrompt(std::string_view prompt) {
    prompt_->setText(prompt);
    refresh();
}

// The prompt needs the same format as the field: refresh takes the line height and the wanted
// alignment from it.
void TextInput::setFormat(const TextFormat& format) {
    field_->setFormat(format);
    prompt_->setFormat(format);
    caretQuad_->setColor(format.color);
    underline_->setColor(format.color);
    refresh();
}

void TextInput::setIcon(Ref<Node> icon, float gap) {
    if (icon_) icon_->removeFromParent();
    icon_ = std::move(icon);
    gap_ = gap;
    if (icon_) addChild(icon_);
    refresh();
}

void TextInput::setBackground(Ref<Node> background) {
    if (background_) background_->removeFromParent();
    background_ = std::move(background);
    // Index 0 keeps the background behind the icon, whichever was set first.
    if (background_) addChildAt(background_, 0);
    refresh();
}

void TextInput::setPadding(Padding padding) {
    padding_ = padding;
    refresh();
}

void TextInput::resize(float width, float height) {
    boxW_ = std::max(0.f, width), boxH_ = std::max(0.f, height);
    refresh();
}

void TextInput::setPassword(bool on) {
    password_ = on;
    refresh();
}

// Reads a list of characters and ranges into allowed_ and denied_, with each "^" switching between
// the two. "a-z^x" allows a to z but not x; "^0-9" allows all but digits; in "a-z^x^0-9" the
// second "^" switches back, so digits are allowed. A backslash takes the next character literally,
// and an empty list lifts the restriction.
void TextInput::setRestrict(std::string_view spec) {
    allowed_.clear(), denied_.clear();
    restricted_ = !spec.empty();
    const std::u32string s = utf8::decode(spec);
    bool exclude = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c == U'^') {
            // A leading "^" allows everything but what follows.
            if (i == 0 && allowed_.empty()) allowed_.push_back({0, 0x10FFFF});
            exclude = !exclude;
            continue;
        }
        if (c == U'\\' && i + 1 < s.size()) c = s[++i];
        char32_t last = c;
        if (i + 2 < s.size() && s[i + 1] == U'-') {
            last = s[i + 2] == U'\\' && i + 3 < s.size() ? s[i + 3] : s[i + 2];
            // This leaves i on the range's last character, which the loop then steps over: for
            // "a-z" that is 2 further, and 3 when the end is escaped.
            i += s[i + 2] == U'\\' ? 3 : 2;
        }
        (exclude ? denied_ : allowed_).push_back({std::min(c, last), std::max(c, last)});
    }
}

// A denied range wins over an allowed one that holds the same character.
bool TextInput::allows(char32_t c) const {
    if (!restricted_) return true;
    auto in = [c](const std::vector<Range>& ranges) {
        return std::any_of(ranges.begin(), ranges.end(), [c](const Range& r) { return c >= r.first && c <= r.last; });
    };
    return in(allowed_) && !in(denied_);
}

// 0, which a negative number also becomes, means no limit. Text already there is not cut; the
// limit acts on what insert adds.
void TextInput::setMaxChars(int n) { maxChars_ = std::max(0, n); }

void TextInput::setMultiline(bool on) {
    multiline_ = on;
    refresh();
}

void TextInput::setEditable(bool on) {
    editable_ = on;
    // The unfinished composition is dropped and does not enter the text.
    if (!on) composition_.clear(), composition8_.clear();
    refresh();
}

void TextInput::setSelectable(bool on) {
    selectable_ = on;
    if (!on) anchor_ = caret_;
    refresh();
}

// --------------------------------------------------------------------- selection

void TextInput::select(int anchor, int caret) {
    const int n = int(text_.size());
    anchor_ = std::clamp(anchor, 0, n);
    caret_ = std::clamp(caret, 0, n);
    refresh();
}

void TextInput::selectAll() { select(0, int(text_.size())); }

std::string TextInput::selectedText() const {
    if (password_) return {};
    return utf8::encode(std::u32string_view(text_).substr(std::size_t(selectionBegin()),
                                                          std::size_t(selectionEnd() - selectionBegin())));
}

void TextInput::focus() {
    if (Stage* s = stage()) s->setFocus(this);
}

void TextInput::blur() {
    // The check keeps this from taking the focus away from another node.
    if (Stage* s = stage(); s && s->focus() == this) s->setFocus(nullptr);
}

bool TextInput::focused() {
    Stage* s = stage();
    return s && s->focus() == this;
}

// --------------------------------------------------------------------- editing

void TextInput::insert(std::u32string_view typed) {
    std::u32string add;
    for (char32_t c : typed) {
        if (c == U'\r') continue;
        // A line break counts only in a multi-line input; other control characters are dropped in
        // both kinds.
        if (c == U'\n' ? !multiline_ : (c < 0x20 || c == 0x7F)) continue;
        add.push_back(c);
    }
    int from = selectionBegin(), to = selectionEnd();
    // Marks typed on their own join the letter before them.
    if (!add.empty() && unicode::isCombining(add[0]) && from > 0 && from == to) {
        // The letter before the caret is taken into the replaced range, so an acute accent typed
        // after "e" turns it into "é" instead of adding a character. This works even when the text
        // is full, since the letter's own place counts as room.
        add.insert(add.begin(), text_[std::size_t(from - 1)]);
        --from;
    }
    add = unicode::compose(add);
    // Filtering comes after composing, so the restriction judges the finished letter and not its
    // parts. Line breaks were decided above and are exempt.
    std::erase_if(add, [this](char32_t c) { return c != U'\n' && !allows(c); });
    if (maxChars_ > 0) {
        // What is replaced frees its room: with a limit of 10, 8 characters and 3 of them
        // selected, 10 - (8 - 3) leaves 5.
        const int room = maxChars_ - (int(text_.size()) - (to - from));
        if (room <= 0)
            add.clear();
        else if (int(add.size()) > room)
            add.resize(std::size_t(room));
    }
    if (add.empty()) return; // nothing allowed survived: the selection stays
    text_.replace(std::size_t(from), std::size_t(to - from), add);
    caret_ = anchor_ = from + int(add.size());
    userChanged();
}

// Clamping lets callers pass one index too far: Backspace at the start asks for -1 to 0, which
// becomes 0 to 0 and returns without a CHANGE.
void TextInput::erase(int from, int to) {
    from = std::clamp(from, 0, int(text_.size()));
    to = std::clamp(to, 0, int(text_.size()));
    if (from >= to) return;
    text_.erase(std::size_t(from), std::size_t(to - from));
    caret_ = anchor_ = from;
    userChanged();
}

// text8_ and the display are brought up to date before CHANGE goes out, so a listener sees the new
// state.
void TextInput::userChanged() {
    text8_ = utf8::encode(text_);
    caretOn_ = true;
    refresh();
    dispatch(events::CHANGE);
}

void TextInput::moveCaret(int to, bool extend) {
    caret_ = std::clamp(to, 0, int(text_.size()));
    if (!extend || !selectable_) anchor_ = caret_;
    // The caret shows at once after a move, even if it was in the dark half of its blink.
    caretOn_ = true;
    refresh();
}

void TextInput::copy(bool cut) {
    // A password is never handed out, not even to the clipboard.
    if (password_ || selectionBegin() == selectionEnd()) return;
    Context::current().instance<TextInputHost>().setClipboard(selectedText());
    // Cutting in a read-only input only copies.
    if (cut && editable_) erase(selectionBegin(), selectionEnd());
}

void TextInput::paste() {
    if (!editable_) return;
    // insert applies the restriction, the length limit and the line break rule to the pasted text
    // as well.
    insert(utf8::decode(Context::current().instance<TextInputHost>().clipboard()));
}

// Skips separators first and then the word, going left: in "ab, cd" it goes from 4 over the blank
// and the comma to 0. wordEnd does the same to the right, from 2 to 6.
int TextInput::wordStart(int from) const {
    int i = from;
    while (i > 0 && !isWordChar(text_[std::size_t(i - 1)])) --i;
    while (i > 0 && isWordChar(text_[std::size_t(i - 1)])) --i;
    return i;
}

int TextInput::wordEnd(int from) const {
    const int n = int(text_.size());
    int i = from;
    while (i < n && !isWordChar(text_[std::size_t(i)])) ++i;
    while (i < n && isWordChar(text_[std::size_t(i)])) ++i;
    return i;
}

// Finds the index nearest the caret's x at half the height of the target line. Above the first
// line it is the start of the text, below the last one the end. The result needs no conversion
// from shown to text indices because onKey does not get here during a composition.
int TextInput::lineMove(int from, int lines) const {
    const auto& layout = field_->layout();
    const int shown = shownIndex(from);
    const int line = layout.lineOf(shown) + lines;
    if (line < 0) return 0;
    if (line >= int(layout.lines().size())) return int(text_.size());
    const auto& l = layout.lines()[std::size_t(line)];
    return std::clamp(layout.indexAt({layout.caretX(shown), l.top + l.height() / 2}), 0, int(text_.size()));
}

// --------------------------------------------------------------------- events

void TextInput::onKey(const Event& e) {
    if (!focused()) return;
    const auto v = e.view();
    const int key = int(v["key"].i32());
    const auto mods = std::uint16_t(v["mods"].i32());
    const bool shift = mods & platform::ModShift, ctrl = mods & (platform::ModCtrl | platform::ModMeta);
    // While the input method composes, its keys are its own; so is the key that ended the
    // composition (Enter, or the Backspace that emptied it) when it comes in the same turn.
    if (!composition_.empty()) return;
    // Equal clock readings mean the same turn. The stamp serves one key and is then cleared; keys
    // other than these three, such as an arrow, still act.
    if (compositionEndedAt_ && *compositionEndedAt_ == Context::current().clock().now()) {
        compositionEndedAt_.reset();
        if (key == platform::KeyEnter || key == platform::KeyBackspace || key == platform::KeyDelete) return;
    }
    compositionEndedAt_.reset();
    const int n = int(text_.size());
    const bool hasSelection = selectionBegin() != selectionEnd();
    bool handled = true;
    switch (key) {
    case platform::KeyLeft:
        // An arrow without Shift closes a selection at its edge instead of moving by a character:
        // with 2 to 5 selected, Left goes to 2 and Right to 5.
        if (hasSelection && !shift)
            moveCaret(selectionBegin(), false);
        else
            moveCaret(ctrl ? wordStart(caret_) : caret_ - 1, shift);
        break;
    case platform::KeyRight:
        if (hasSelection && !shift)
            moveCaret(selectionEnd(), false);
        else
            moveCaret(ctrl ? wordEnd(caret_) : caret_ + 1, shift);
        break;
    case platform::KeyHome:
    case platform::KeyEnd: {
        const bool home = key == platform::KeyHome;
        int to = home ? 0 : n;
        // In a multi-line input Home and End keep to the shown line, which wrapping may have made;
        // with Ctrl they go to the ends of the text.
        if (!ctrl && multiline_) {
            const auto& layout = field_->layout();
            const auto& line = layout.lines()[std::size_t(layout.lineOf(shownIndex(caret_)))];
            int end = line.end;
            // A line's range can include its line break, and End has to stop before it: in
            // "ab\ncd" the first line runs from 0 to 3, so the caret goes to 2 and not to the
            // start of the next line.
            if (end > line.begin && end <= int(layout.text().size()) && layout.text()[std::size_t(end - 1)] == U'\n')
                --end;
            to = std::clamp(home ? line.begin : end, 0, n);
        }
        moveCaret(to, shift);
        break;
    }
    case platform::KeyUp:
    case platform::KeyDown:
        if (!multiline_) {
            moveCaret(key == platform::KeyUp ? 0 : n, shift);
        } else {
            moveCaret(lineMove(caret_, key == platform::KeyUp ? -1 : 1), shift);
        }
        break;
    case platform::KeyBackspace:
        if (!editable_) break;
        if (hasSelection)
            erase(selectionBegin(), selectionEnd());
        else
            erase(ctrl ? wordStart(caret_) : caret_ - 1, caret_);
        break;
    case platform::KeyDelete:
        if (!editable_) break;
        if (hasSelection)
            erase(selectionBegin(), selectionEnd());
        else
            erase(caret_, ctrl ? wordEnd(caret_) : caret_ + 1);
        break;
    case platform::KeyEnter:
        // A read-only multi-line input raises ENTER like a single-line one.
        if (multiline_ && editable_)
            insert(U"\n");
        else
            dispatch(events::ENTER);
        break;
    case platform::KeyTab:
        // With no other field to go to, Tab counts as not handled and travels on.
        handled = focusNeighbour(shift ? -1 : 1);
        break;
    case platform::KeyA:
        handled = ctrl;
        if (ctrl && selectable_) selectAll();
        break;
    case platform::KeyC:
        handled = ctrl;
        if (ctrl) copy(false);
        break;
    case platform::KeyX:
        handled = ctrl;
        if (ctrl) copy(true);
        break;
    case platform::KeyV:
        handled = ctrl;
        if (ctrl) paste();
        break;
    default:
        handled = false;
    }
    if (handled) e.stopPropagation();
}

// Climbs from the parent until a group holds at least two visible, editable inputs, and moves
// among those in tree order. This keeps Tab within the nearest form before looking further out.
bool TextInput::focusNeighbour(int step) {
    const auto collect = [](const auto& self, const Node& node, std::vector<TextInput*>& into) -> void {
        for (const auto& child : node.children()) {
            if (!child->visible()) continue;
            // An input is not searched for others inside it; one that is read-only is left out.
            if (auto* input = dynamic_cast<TextInput*>(child.get())) {
                if (input->editable_) into.push_back(input);
            } else {
                self(self, *child, into);
            }
        }
    };
    // The stage holds every window and dialog: a form's fields are looked for below it.
    for (Node* group = parent(); group && group->parent(); group = group->parent()) {
        std::vector<TextInput*> inputs;
        collect(collect, *group, inputs);
        if (inputs.size() < 2) continue;
        const auto at = std::find(inputs.begin(), inputs.end(), this);
        if (at == inputs.end()) return false;
        const auto n = std::ptrdiff_t(inputs.size());
        // Adding n keeps the remainder from going negative, so the order wraps: from the first of
        // 3 with step -1, (0 - 1 + 3) % 3 gives the last.
        TextInput* next = inputs[std::size_t(((at - inputs.begin()) + step + n) % n)];
        next->focus();
        if (next->selectable_) next->selectAll();
        return true;
    }
    return false;
}

// The time is noted only if something was being composed; otherwise an Enter right after ordinary
// typing would be swallowed by onKey.
void TextInput::endComposition() {
    if (!composition_.empty()) compositionEndedAt_ = Context::current().clock().now();
    composition_.clear(), composition8_.clear();
}

void TextInput::onText(const Event& e) {
    e.stopPropagation();
    // The composition goes before the text is inserted, or the refresh within insert would draw
    // both.
    endComposition();
    if (!editable_ || !focused()) {
        refresh();
        return;
    }
    const std::u32string typed = utf8::decode(e.view()["text"].str());
    const std::u32string before = text_;
    insert(typed);
    if (text_ == before) refresh(); // refused: the composition still goes
}

// The composed text stays out of text_ until onText brings the final form, so it raises no CHANGE
// of its own. An empty one means that the input method has given up or emptied the composition.
void TextInput::onComposition(const Event& e) {
    e.stopPropagation();
    if (!editable_ || !focused()) return;
    const auto v = e.view();
    if (v["text"].str().empty()) {
        endComposition();
        refresh();
        return;
    }
    composition_ = utf8::decode(v["text"].str());
    composition8_ = utf8::encode(composition_);
    compositionCursor_ = std::clamp(int(v["cursor"].i32()), 0, int(composition_.size()));
    // Composing over a selection replaces it.
    if (!composition_.empty() && selectionBegin() != selectionEnd()) erase(selectionBegin(), selectionEnd());
    refresh();
}

void TextInput::onFocusIn() {
    if (editable_) {
        Context::current().instance<TextInputHost>().start(boundsIn(nullptr));
        // Remembered so that stop is called only after a start, even if editable_ changes while
        // the input has the focus.
        hostStarted_ = true;
    }
    caretOn_ = true;
    // A timer still running is cancelled first, as two would flip the caret against each other.
    if (blink_) cancelTimer(blink_);
    blink_ = every(kBlinkMs, [this] {
        caretOn_ = !caretOn_;
        // Blinking changes neither text nor size, so the full refresh is not needed.
        placeCaret();
    });
    refresh();
}

void TextInput::onFocusOut() {
    if (hostStarted_) Context::current().instance<TextInputHost>().stop();
    hostStarted_ = false;
    if (blink_) cancelTimer(blink_);
    blink_ = 0;
    // A composition that is still open is lost with the focus and not added to the text.
    composition_.clear(), composition8_.clear();
    dragging_ = false;
    refresh();
}

void TextInput::onStageChange(bool entered) {
    if (entered) {
        // The release is heard on the stage because one outside the input does not come to the
        // input itself.
        listen(*stage(), events::POINTER_RELEASE, &TextInput::onStageRelease);
        return;
    }
    // The stage forgets a leaving node's focus without telling it.
    if (hostStarted_) Context::current().instance<TextInputHost>().stop();
    hostStarted_ = false;
    if (blink_) cancelTimer(blink_);
    blink_ = 0;
    composition_.clear(), composition8_.clear();
    dragging_ = false;
}

void TextInput::onStageRelease(const Event& e) {
    // A press and release elsewhere takes the keyboard away.
    if (dragging_ || !focused()) return;
    const auto v = e.view();
    const Point p{float(v["x"].num()), float(v["y"].num())};
    if (!boundsIn(nullptr).contains(p)) blur();
}

void TextInput::onWheel(const Event& e) {
    // Only a multi-line text taller than its box scrolls; the wheel goes on to the page otherwise.
    const float overflow = field_->textHeight() - textArea().height;
    if (!multiline_ || overflow <= 0) return;
    const float lineH = field_->layout().lines().front().height();
    const float before = scrollY_;
    scrollY_ = std::clamp(scrollY_ - float(e.view()["dy"].num()) * lineH * kWheelLines, 0.f, overflow);
    // At an end the wheel is left to whatever surrounds the input.
    if (scrollY_ == before) return;
    e.stopPropagation();
    content_->setY(-scrollY_);
}

void TextInput::onPointer(const Touch& t) {
    if (!editable_ && !selectable_) return;
    switch (t.phase) {
    case TouchPhase::Began: {
        focus();
        const int i = indexAt(t.global);
        const Millis now = Context::current().clock().now();
        const bool twice =
            now - lastPressMs_ <= kDoubleClickMs && (t.global - lastPress_).length() <= kDoubleClickDistance;
        lastPressMs_ = now, lastPress_ = t.global;
        if (twice && selectable_ && !password_) {
            // wordStart looks to the left, so it starts one character further on. In "ab cd" a
            // press at 3, before the "c", asks from 4 and gets 3; asked from 3 it would go back to
            // 0. wordEnd(3) gives 5, so "cd" is selected.
            select(wordStart(std::min(i + 1, int(text_.size()))), wordEnd(i));
            return;
        }
        caretOn_ = true;
        // Sets the anchor as well, from which the moves of the finger then extend the selection.
        select(i, i);
        dragging_ = true;
        break;
    }
    case TouchPhase::Moved:
        if (dragging_ && selectable_) select(anchor_, indexAt(t.global));
        break;
    case TouchPhase::Ended:
        dragging_ = false;
        break;
    default:
        break;
    }
}

// --------------------------------------------------------------------- showing

Rect TextInput::textArea() const {
    const float iconW = icon_ ? icon_->width() + gap_ : 0;
    return {padding_.left + iconW, padding_.top, std::max(1.f, boxW_ - padding_.left - padding_.right - iconW),
            std::max(1.f, shownH_ - padding_.top - padding_.bottom)};
}

// Turns an index of text_ into one of the shown text, which has the composition in it. With the
// caret at 3 and 2 letters composed, 2 stays 2 and 4 becomes 6.
int TextInput::shownIndex(int index) const {
    if (composition_.empty() || index < caret_) return index;
    return index + int(composition_.size());
}

void TextInput::renderChildren(Painter& painter, const Matrix& matrix, float alpha) {
    Node::renderChildren(painter, matrix, alpha);
    // Drawn after the children, so the text lies over the background.
    clip_->render(painter, matrix, alpha);
}

// The reverse of shownIndex for a point on the stage. With the caret at 3 and 2 letters composed,
// a shown 7 becomes 5, while a point inside the composition, such as 4, gives the caret's own 3.
int TextInput::indexAt(Point global) const {
    const Point local =
        globalToLocal(global) - clip_->position() - content_->position() - field_->position() - field_->textOrigin();
    int shown = field_->layout().indexAt(local);
    if (!composition_.empty() && shown > caret_) shown = std::max(caret_, shown - int(composition_.size()));
    return std::clamp(shown, 0, int(text_.size()));
}

// Order matters here: the runs and the width decide the text's height, that decides shownH_, and
// textArea and the scrolling build on it. It raises no event, so it can be called after any
// change.
void TextInput::refresh() {
    if (!markup_) {
        const TextStyle style = field_->format().style();
        // One dot for each code point keeps the indices of the masked text equal to those of
        // text_.
        std::u32string shown = password_ ? std::u32string(text_.size(), kMaskDot) : text_;
        std::vector<TextRun> runs;
        if (composition_.empty()) {
            runs.push_back({std::move(shown), style});
        } else {
            const std::u32string comp = password_ ? std::u32string(composition_.size(), kMaskDot) : composition_;
            runs.push_back({shown.substr(0, std::size_t(caret_)), style});
            runs.push_back({comp, style});
            runs.push_back({shown.substr(std::size_t(caret_)), style});
        }
        field_->setRuns(std::move(runs));
    }
    prompt_->setVisible(text_.empty() && composition_.empty());

    // The box: one line high unless given, growing with the lines of a multi-line input.
    const float lineH = prompt_->layout().lines().front().height();
    field_->setWordWrap(multiline_);
    const float iconW = icon_ ? icon_->width() + gap_ : 0, iconH = icon_ ? icon_->height() : 0;
    const float areaW = std::max(1.f, boxW_ - padding_.left - padding_.right - iconW);
    field_->resize(areaW, 0);
    prompt_->resize(areaW, 0);
    prompt_->setWordWrap(multiline_);
    const float textH = multiline_ ? std::max(lineH, field_->textHeight()) : lineH;
    // Without a given height, 3 lines of 20 with 4 of padding above and below make 68; an icon
    // taller than the text sets the height instead.
    shownH_ = boxH_ > 0 ? boxH_ : padding_.top + std::max(textH, iconH) + padding_.bottom;
    // A line longer than the box scrolls from its start, whatever the alignment.
    auto f = field_->format();
    // The wanted alignment is read from the prompt because the field's own may have been forced to
    // the left, and would not come back once the text fits again.
    const Align want = prompt_->format().align;
    const Align align = !multiline_ && field_->textWidth() > areaW ? Align::Left : want;
    if (f.align != align) {
        f.align = align;
        field_->setFormat(f);
    }

    const Rect area = textArea();
    clip_->setPosition(area.x, area.y);
    // The mask reaches a little past the text area, so a caret or glyph at its edge is not cut.
    clip_->setMask(Mask::rectangle({-1, -2, area.width + 2, area.height + 4}));
    const float y = multiline_ ? 0 : (area.height - lineH) / 2;
    field_->setPosition(0, y);
    prompt_->setPosition(0, y);
    if (icon_) icon_->setPosition(padding_.left, (shownH_ - iconH) / 2);
    if (background_) stretchTo(*background_, boxW_, shownH_);
    scrollToCaret();
    placeCaret();
    invalidate();
}

// Scrolls no further than it takes to bring the caret into the area, so the text stands still
// while the caret moves within it.
void TextInput::scrollToCaret() {
    const Rect area = textArea();
    const auto& layout = field_->layout();
    const int shown = shownIndex(caret_) + (composition_.empty() ? 0 : compositionCursor_);
    const float cx = layout.caretX(shown);
    if (!multiline_) {
        const float maxScroll = std::max(0.f, field_->textWidth() + kCaretMargin - area.width);
        // In an area 100 wide, a caret at 130 gives 130 - 100 + 2, so 32.
        if (cx - scrollX_ > area.width - kCaretMargin) scrollX_ = cx - area.width + kCaretMargin;
        if (cx - scrollX_ < 0) scrollX_ = cx;
        // After a deletion this pulls the text back, so that no needless gap stays at its right.
        scrollX_ = std::clamp(scrollX_, 0.f, maxScroll);
        scrollY_ = 0;
    } else {
        const auto& line = layout.lines()[std::size_t(layout.lineOf(shown))];
        const float maxScroll = std::max(0.f, field_->textHeight() - area.height);
        if (line.top + line.height() - scrollY_ > area.height) scrollY_ = line.top + line.height() - area.height;
        // Tested after the lower edge, so a line taller than the area shows its top.
        if (line.top - scrollY_ < 0) scrollY_ = line.top;
        scrollY_ = std::clamp(scrollY_, 0.f, maxScroll);
        scrollX_ = 0;
    }
    content_->setPosition(-scrollX_, -scrollY_);
}

// Works in the coordinates of content_, so the selection, the underline and the caret scroll along
// with the text.
void TextInput::placeCaret() {
    const auto& layout = field_->layout();
    const Point o = field_->position() + field_->textOrigin();
    const bool hasFocus = focused();
    // The selection, one band per line it touches.
    const int from = shownIndex(selectionBegin()), to = shownIndex(selectionEnd());
    std::size_t used = 0;
    if (hasFocus && from < to) {
        for (const auto& line : layout.lines()) {
            const int a = std::max(from, line.begin), b = std::min(to, line.end);
            // An empty line inside the selection has a equal to b but still gets a band, so the
            // selection shows no hole there.
            if (a >= b && !(a == b && line.begin == line.end && a >= from && a < to)) continue;
            const float x0 = layout.caretX(a);
            // At a line's end the band covers at least the line's own width, since the x of that
            // index may be that of the next line's start.
            float x1 = b == line.end && b > line.begin ? line.x + std::max(line.width, layout.caretX(b) - line.x)
                                                       : layout.caretX(b);
            if (b == line.end && b < to) x1 += line.height() / 4; // the line break is selected too
            // Bands are made when first needed and reused afterwards; those left over are hidden
            // below. Index 0 puts them behind the text.
            if (used == selectionQuads_.size()) {
                auto band = make<Quad>(1, 1, kSelection);
                band->setTouchable(false);
                content_->addChildAt(band, 0);
                selectionQuads_.push_back(band);
            }
            Quad& q = *selectionQuads_[used++];
            q.resize(std::max(1.f, x1 - x0), line.height());
            q.setPosition(o.x + x0, o.y + line.top);
            q.setVisible(true);
        }
    }
    for (std::size_t i = used; i < selectionQuads_.size(); ++i) selectionQuads_[i]->setVisible(false);

    // The composition, underlined.
    if (!composition_.empty()) {
        const int a = caret_, b = caret_ + int(composition_.size());
        const auto& line = layout.lines()[std::size_t(layout.lineOf(a))];
        const float x0 = layout.caretX(a), x1 = layout.caretX(b);
        // The thickness follows the font, 2 at size 32, and does not fall below 1.
        underline_->resize(std::max(1.f, x1 - x0), std::max(1.f, field_->format().size / 16));
        underline_->setPosition(o.x + x0, o.y + line.top + line.ascent + 2);
        underline_->setVisible(true);
    } else {
        underline_->setVisible(false);
    }

    // The caret, while focused and editable, without a selection.
    const int at = shownIndex(caret_) + (composition_.empty() ? 0 : compositionCursor_);
    const auto& line = layout.lines()[std::size_t(layout.lineOf(at))];
    caretQuad_->resize(std::max(1.f, field_->format().size / 14), line.height());
    caretQuad_->setPosition(o.x + layout.caretX(at), o.y + line.top);
    caretQuad_->setVisible(hasFocus && editable_ && caretOn_ && (from == to || !composition_.empty()));
    // The blink timer calls this method without refresh, so it has to ask for the redraw itself.
    invalidate();
}

} // namespace eng
