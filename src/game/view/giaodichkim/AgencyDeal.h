#pragma once

#include "game/model/Agency.h"
#include "game/view/BaseScreen.h"

#include <string>

namespace eng {
class Button;
class Label;
class TextInput;
} // namespace eng

namespace game {

class CaptchaField;

/// The bank-transfer confirmation, 720 × 600 on the second popup layer: the player has paid a
/// selling agent by bank transfer and tells the agent, as an in-game message, how much VIZ was
/// bought and the bank's transaction code. Confirm checks the amount, the code and the captcha,
/// pushes "SEND_MESS_TO_PLAYER" (sent by the agency trading dialog's controller) and closes at once.
/// Typed texts go into the message escaped, so the agent reads them as they were typed.
class XacNhanCKNganHang final : public BaseScreen {
public:
    static constexpr float kWidth = 720, kHeight = 600;
    explicit XacNhanCKNganHang(const Agency& agency);

    /// The message for `vizText` VIZ bought with the bank's `code`.
    [[nodiscard]] static std::string message(std::string_view username, std::int64_t playerId, std::string_view vizText,
                                             std::string_view code);
    [[nodiscard]] const Agency& agency() const { return agency_; }
    [[nodiscard]] eng::TextInput& vizInput() const { return *viz_; }
    [[nodiscard]] eng::TextInput& codeInput() const { return *code_; }
    [[nodiscard]] CaptchaField& captcha() const { return *captcha_; }
    [[nodiscard]] eng::Button& confirmButton() const { return *confirm_; }
    [[nodiscard]] const std::string& infoText() const;
    [[nodiscard]] const std::string& rateText() const;
    void _clickXacNhan();

private:
    Agency agency_;
    eng::Ref<eng::Label> info_, rate_;
    eng::Ref<eng::TextInput> viz_, code_;
    eng::Ref<CaptchaField> captcha_;
    eng::Ref<eng::Button> confirm_;
};

/// Selling VIZ to a buying agent, 900 × 600 on the second popup layer: the agent and its rate on
/// the left; the VIZ to sell, the bank account to be paid into (holder, bank, branch, number) and
/// the captcha on the right. Confirm checks all but the branch in order, pushes "TransferMoney" of
/// that VIZ to the agent with a note of the account, one line each (the branch line even when
/// empty), and closes at once. Typed texts go into the note escaped; its line breaks stay.
class XacThucCKViz final : public BaseScreen {
public:
    static constexpr float kWidth = 900, kHeight = 600;
    explicit XacThucCKViz(const Agency& agency);

    [[nodiscard]] static std::string note(std::string_view vizText, std::string_view holder, std::string_view bank,
                                          std::string_view branch, std::string_view number);
    [[nodiscard]] const Agency& agency() const { return agency_; }
    [[nodiscard]] eng::TextInput& vizInput() const { return *viz_; }
    [[nodiscard]] eng::TextInput& holderInput() const { return *holder_; }
    [[nodiscard]] eng::TextInput& bankInput() const { return *bank_; }
    [[nodiscard]] eng::TextInput& numberInput() const { return *number_; }
    [[nodiscard]] CaptchaField& captcha() const { return *captcha_; }
    [[nodiscard]] eng::Button& confirmButton() const { return *confirm_; }
    [[nodiscard]] const std::string& infoText() const;
    void _clickXacNhan();

private:
    Agency agency_;
    eng::Ref<eng::Label> info_;
    eng::Ref<eng::TextInput> viz_, holder_, bank_, branch_, number_;
    eng::Ref<CaptchaField> captcha_;
    eng::Ref<eng::Button> confirm_;
};

} // namespace game
