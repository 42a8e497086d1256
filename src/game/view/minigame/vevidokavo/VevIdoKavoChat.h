#pragma once

#include "game/view/BaseScreen.h"

#include <string>
#include <vector>

namespace eng {
class Button;
class Image;
class ScrollContainer;
class TextInput;
} // namespace eng

namespace game {

/// The Ror Ere chat window of the message layer, dragged by `bgChat`: the lines from oldest at the
/// top, a field and a send button. While on the stage it adds a line for each chat push; it sends
/// what is typed (unchanged, an empty field sends nothing) with the player's display name, and
/// shows the player's own line only when the server sends it back. Leaving the stage it forgets its
/// lines. Its close button dispatches "close_screen".
class VevIdoKavoChat final : public BaseScreen {
public:
    static constexpr float WIDTH = 330, HEIGHT = 420;

    VevIdoKavoChat();
    ~VevIdoKavoChat() override;

    /// Chat records "NAME|MESSAGE"; the unreadable ones are skipped.
    void setHistory(const std::vector<std::string>& records);
    void send();

    eng::Ref<eng::Image> bgChat;
    [[nodiscard]] int lineCount() const;
    [[nodiscard]] std::string line(int index) const;
    [[nodiscard]] eng::TextInput& field() const { return *input_; }
    [[nodiscard]] eng::Button& sendButton() const { return *btnSend_; }
    [[nodiscard]] eng::Button& closeButton() const { return *btnClose_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void addLine(const std::string& name, const std::string& message);

    eng::Ref<eng::ScrollContainer> list_;
    eng::Ref<eng::TextInput> input_;
    eng::Ref<eng::Button> btnSend_, btnClose_;
};

} // namespace game
