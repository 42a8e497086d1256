#pragma once

#include "engine/text/Markup.h"
#include "game/view/BaseScreen.h"

#include <functional>
#include <string_view>
#include <vector>

namespace eng {
class Button;
class Label;
} // namespace eng

namespace game {

/// The frame that the notice and the two confirms share: the lacquered frame, its inner panel, a
/// title band, a word-wrapped content area, a centred row of buttons and the close control at the
/// top right. Every button plays the click sound before it acts.
class TextDialog : public BaseScreen {
public:
    ~TextDialog() override;

protected:
    TextDialog(float width, float height, const eng::Markup& title);

    /// The content area: 20 narrower than the inner panel, 200 less high than the frame, centred.
    [[nodiscard]] eng::Label& content() const { return *content_; }
    /// Adds a button to the row, left to right, each 185 wide with a gap of 30, the row centred.
    void addButton(std::string_view skin, const eng::Markup& label, std::function<void()> pressed);
    /// What the close control does.
    void onCloseControl(std::function<void()> pressed);

    /// Plays the click, then dispatches the events in order; the view may be gone after the first.
    void send(std::initializer_list<std::string_view> events);

private:
    void layoutButtons();

    float width_, height_;
    eng::Ref<eng::Label> content_;
    std::vector<eng::Ref<eng::Button>> buttons_;
    eng::Ref<eng::Button> close_;
};

} // namespace game
