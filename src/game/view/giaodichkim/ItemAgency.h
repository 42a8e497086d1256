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

/// A row of the agent lists, 958 × 165, showing whichever `Agency` it is given: the agent's name in
/// gold, its VIZ and its rate, the mail, Skype and telephone buttons (each answers a missing contact
/// with its text: 308, 309, 310) and the row's deal button. Outside texts show as plain text.
class ItemAgency : public BaseScreen {
public:
    static constexpr float kWidth = 958, kHeight = 165;

    /// Keeps the record and shows it.
    virtual void setup(const Agency& agency);
    [[nodiscard]] const Agency& agency() const { return agency_; }
    [[nodiscard]] const std::string& nameLine() const;
    [[nodiscard]] const std::string& moneyLine() const;
    /// The rate line as it reads: text 311, the rate, "VIZ = 1Đ".
    [[nodiscard]] std::string rateLine() const;
    [[nodiscard]] eng::Button& mailButton() const { return *mail_; }
    [[nodiscard]] eng::Button& skypeButton() const { return *skype_; }
    [[nodiscard]] eng::Button& phoneButton() const { return *phone_; }
    [[nodiscard]] eng::Button& dealButton() const { return *deal_; }

    /// The rate as a plain number: 5, 2.5.
    static std::string rateText(double rate);

protected:
    /// `deal` is the deal button's caption.
    explicit ItemAgency(std::string_view deal);
    [[nodiscard]] eng::Rect contentBounds() const override { return {0, 0, kWidth, kHeight}; }
    [[nodiscard]] bool hasContent() const override { return true; }
    virtual void _clickDeal() = 0;

    Agency agency_;

private:
    eng::Ref<eng::Label> name_, money_, rate_;
    eng::Ref<eng::Button> mail_, skype_, phone_, deal_;
};

/// A row of the sellers list, where the player buys: it also shows the agent's bank and its account,
/// the number masked, with a button that copies the whole number, and "Xác nhận CK" opens the
/// bank-transfer confirmation.
class ItemAgencyBuyer final : public ItemAgency {
public:
    ItemAgencyBuyer();
    void setup(const Agency& agency) override;
    [[nodiscard]] eng::TextInput& bankLine() const { return *bank_; }
    [[nodiscard]] eng::TextInput& accountLine() const { return *account_; }
    [[nodiscard]] eng::Button& copyButton() const { return *copy_; }

protected:
    void _clickDeal() override;

private:
    eng::Ref<eng::TextInput> bank_, account_;
    eng::Ref<eng::Button> copy_;
};

/// A row of the buyers list, where the player sells: its deal button (text 111) opens the selling form.
class ItemAgencySeller final : public ItemAgency {
public:
    ItemAgencySeller();

protected:
    void _clickDeal() override;
};

} // namespace game
