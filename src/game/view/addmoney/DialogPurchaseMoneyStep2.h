#pragma once

#include "engine/core/Owner.h"
#include "game/view/BaseScreen.h"

#include <string>

namespace eng {
class Button;
class TextInput;
} // namespace eng

namespace game {

/// The second step of a card top-up that the server holds: the pending transaction's own captcha,
/// renewed with "purchase_money_new_captcha" ("178") and answered with "purchase_money_step2"
/// ("177"), both keyed by the transaction. Confirm (with an answer) and close each send the step
/// once and close the dialog, close with an empty answer to abandon the transaction. While a
/// picture is decoding or being renewed, refresh and confirm are disabled. A renewal that fails, or
/// brings no readable picture, is asked again at most `kRetryBound` times in a row; then the
/// refresh button works again. A picture decoded after the dialog closed is dropped.
class DialogPurchaseMoneyStep2 final : public BaseScreen {
public:
    static constexpr float kWidth = 500, kHeight = 400, kPictureW = 320, kPictureH = 100;
    static constexpr int kRetryBound = 3;
    DialogPurchaseMoneyStep2(std::string captchaImage, std::string transactionId);
    ~DialogPurchaseMoneyStep2() override;

    [[nodiscard]] const std::string& transactionId() const { return id_giaodich; }
    [[nodiscard]] const std::string& pngImage() const { return PngImage; }
    [[nodiscard]] bool pictureShown() const { return shown_; }
    [[nodiscard]] eng::Button& picture() const { return *picture_; }
    [[nodiscard]] eng::Button& refreshButton() const { return *refresh_; }
    [[nodiscard]] eng::Button& confirmButton() const { return *confirm_; }
    [[nodiscard]] eng::Button& closeButton() const { return *close_; }
    [[nodiscard]] eng::TextInput& answer() const { return *answer_; }
    void _clickRefresh();
    void _confirm();
    void _close();

protected:
    void _addToStage() override;
    void _removeFromStage() override;
    void _getData(const eng::Event& event) override;

private:
    void showPicture();
    void ask();
    void askAgain();
    void setReady(bool on);

    std::string PngImage, id_giaodich;
    bool asking_ = false, shown_ = false, done_ = false;
    int retries_ = 0;
    eng::Ref<eng::Button> picture_, refresh_, confirm_, close_;
    eng::Ref<eng::TextInput> answer_;
    eng::Owner decodes_;
};

} // namespace game
