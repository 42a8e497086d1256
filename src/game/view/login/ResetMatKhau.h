#pragma once

#include "engine/core/Clock.h"
#include "game/view/BaseScreen.h"

#include <string>

namespace eng {
class Button;
class TextInput;
} // namespace eng

namespace game {

/// The forgotten password: the player types a user name and the HTTP API answers how the password
/// is reset. On a phone an answer that names an SMS number offers to write that SMS; otherwise the
/// answer's text is shown. The first answer closes the dialog; one that comes later is not shown.
class ResetMatKhau final : public BaseScreen {
public:
    static constexpr float kWidth = 470, kHeight = 350;
    static constexpr eng::Millis kEnterPressMs = 1000;

    ResetMatKhau();

    [[nodiscard]] eng::TextInput& userName() const { return *user_; }
    [[nodiscard]] eng::Button& resetButton() const { return *reset_; }
    void pressReset();
    /// The link that opens the SMS composer: both parts percent-encoded.
    static std::string smsLink(const std::string& number, const std::string& body);

private:
    void _addToStage() override;
    void _removeFromStage() override;
    void onData(const eng::Event& e);

    eng::Ref<eng::TextInput> user_;
    eng::Ref<eng::Button> reset_;
    std::string sms_, smsNumber_;
};

} // namespace game
