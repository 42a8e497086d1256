#pragma once

#include "engine/core/Owner.h"
#include "game/view/BaseScreen.h"

#include <string>

namespace eng {
class Button;
class Label;
class TextInput;
} // namespace eng

namespace game {

class Avatar;
class BankPicker;
class CaptchaField;

/// The profile tab of the older personal-info dialog: avatar, user name, VIZ, id and phone and, for
/// an agent, the bank and the masked account number with the edit button; and the logout.
class HoSoCaNhan final : public BaseScreen {
public:
    HoSoCaNhan();
    [[nodiscard]] const eng::Label& nameLine() const { return *name_; }
    [[nodiscard]] const eng::Label& moneyLine() const { return *money_; }
    [[nodiscard]] const eng::Label& phoneLine() const { return *phone_; }
    /// The bank lines and the edit button, or null for a player without bank details.
    [[nodiscard]] const eng::Label* bankLine() const { return bank_.get(); }
    [[nodiscard]] const eng::Label* accountLine() const { return account_.get(); }
    [[nodiscard]] eng::Button* editButton() const { return edit_.get(); }
    [[nodiscard]] eng::Button& avatarButton() const { return *avatarButton_; }
    [[nodiscard]] eng::Button& logoutButton() const { return *logout_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;

private:
    void showPlayer();

    eng::Ref<eng::Label> name_, money_, id_, phone_, bank_, account_;
    eng::Ref<eng::Button> edit_, avatarButton_, logout_;
    eng::Ref<Avatar> avatar_;
    eng::Owner onStage_;
};

/// The bank-details form of an agent, behind a captcha: holder, account number, address and bank,
/// sent with "EditAgency". It stays open after sending.
class DoiThongTinNganHang final : public BaseScreen {
public:
    static constexpr float kWidth = 565, kHeight = 625;
    DoiThongTinNganHang();
    [[nodiscard]] eng::TextInput& holder() const { return *holder_; }
    [[nodiscard]] eng::TextInput& number() const { return *number_; }
    [[nodiscard]] eng::TextInput& address() const { return *address_; }
    [[nodiscard]] BankPicker& bank() const { return *bank_; }
    [[nodiscard]] CaptchaField& captcha() const { return *captcha_; }
    [[nodiscard]] eng::Button& confirm() const { return *confirm_; }

protected:
    void _addToStage() override;

private:
    void _clickXacNhan();

    eng::Ref<eng::TextInput> holder_, number_, address_;
    eng::Ref<BankPicker> bank_;
    eng::Ref<CaptchaField> captcha_;
    eng::Ref<eng::Button> confirm_;
};

/// The change of password: the old one, the new one twice, checked here before the controller sends
/// them; a success stores the new one as the remembered password and empties the inputs.
class DoiMatKhau final : public BaseScreen {
public:
    DoiMatKhau();
    [[nodiscard]] eng::TextInput& txtPassWordOld() const { return *old_; }
    [[nodiscard]] eng::TextInput& txtPassWordNew() const { return *new_; }
    [[nodiscard]] eng::TextInput& txtRePassWordNew() const { return *again_; }
    [[nodiscard]] eng::Button& confirm() const { return *confirm_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;

private:
    void _clickXacNhan();

    eng::Ref<eng::TextInput> old_, new_, again_;
    eng::Ref<eng::Button> confirm_;
    /// The new password of the change last raised: the one that a success makes the remembered one.
    std::string sent_;
    eng::Owner onStage_;
};

/// The phone verification: the state of the player's number, an input for a number, the OTP entry
/// and a confirm that raises "RegisterPhone" or "ChangePhone".
class XacThucSoDT final : public BaseScreen {
public:
    XacThucSoDT();
    [[nodiscard]] eng::TextInput& txtSDT() const { return *phone_; }
    [[nodiscard]] const eng::Label& title() const { return *title_; }
    [[nodiscard]] const eng::Label& txtWarning() const { return *warning_; }
    [[nodiscard]] eng::Button& otpButton() const { return *otp_; }
    [[nodiscard]] eng::Button& confirm() const { return *confirm_; }

protected:
    void _addToStage() override;
    void _removeFromStage() override;

private:
    void showState();

    eng::Ref<eng::Label> title_, warning_;
    eng::Ref<eng::TextInput> phone_;
    eng::Ref<eng::Button> otp_, confirm_;
    eng::Owner onStage_;
};

/// The OTP entry of the phone tab.
class XacNhanOTP final : public BaseScreen {
public:
    static constexpr float kWidth = 700, kHeight = 500;
    XacNhanOTP();
    [[nodiscard]] eng::TextInput& input() const { return *input_; }
    [[nodiscard]] eng::Button& confirm() const { return *confirm_; }

private:
    eng::Ref<eng::TextInput> input_;
    eng::Ref<eng::Button> confirm_;
};

/// The gift code: an input and a confirm that raises "send_gift_code".
class Giftcode final : public BaseScreen {
public:
    Giftcode();
    [[nodiscard]] eng::TextInput& txtGiftCode() const { return *code_; }
    [[nodiscard]] eng::Button& confirm() const { return *confirm_; }

private:
    eng::Ref<eng::TextInput> code_;
    eng::Ref<eng::Button> confirm_;
};

} // namespace game
