/*
 * Holds the card form that the top-up panels build on: it creates the inputs, captcha block and
 * confirm button, lays them out in a column and sorts the server's replies. A derived panel
 * constructs it with its look, calls placeForm to put the parts on the stage, and reads them back
 * through cardFields when confirming. Replies are heard only between _addToStage and
 * _removeFromStage, so an override of either must call the base method.
 */
#include "game/view/addmoney/NapTheForm.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/Links.h"
#include "game/log/Console.h"
#include "game/view/addmoney/TopUpParts.h"
#include "game/view/dialog/CaptchaField.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr std::string_view kFormCardCall = "137", kFormCardCharacters = "A-Za-z0-9";
constexpr float kFormCaptionH = 32, kFormFieldH = 61, kFormFieldGap = 12, kFormCaptchaGap = 18, kFormConfirmGap = 22;
} // namespace

NapTheForm::NapTheForm(const Look& look) : width_(look.width) {
    auto& texts = ControllLanguage::getInstall();
    for (auto [field, prompt] : {std::pair{&serial_, "87"}, std::pair{&code_, "88"}}) {
        *field = PopupFrame::input(width_, "", texts.getData(prompt), look.field);
        (*field)->setRestrict(kFormCardCharacters);
    }
    captcha_ = eng::make<CaptchaField>(CaptchaField::Options{.prompt = "89",
                                                             .inputWidth = 228,
                                                             .onFailure = CaptchaField::OnFailure::Retry,
                                                             .beforeRetry = look.beforeRetry});
    confirm_ = Widgets::skinned(look.confirm, look.confirmW, look.confirmH, texts.getData("82"));
    confirm_->onTriggered([this] { _confirm(); });
    // The button must exist by now: govern sets its enabled state at once and again whenever a
    // captcha request starts or ends.
    captcha_->govern(*confirm_);
}

// Defined here because the header only forward-declares the classes its references hold.
NapTheForm::~NapTheForm() = default;

// From y = 124 the captions land at 124 and 229, the inputs at 156 and 261, the captcha at 340 and
// the confirm button at 442.
void NapTheForm::placeForm(float x, float y) {
    const float width = width_;
    auto& texts = ControllLanguage::getInstall();
    for (auto [field, caption] : {std::pair{&serial_, "85"}, std::pair{&code_, "86"}}) {
        auto label = TopUpParts::caption(texts.getData(caption), width);
        label->setPosition(x, y);
        addChild(label);
        (*field)->setPosition(x, y + kFormCaptionH);
        addChild(*field);
        y += kFormCaptionH + kFormFieldH + kFormFieldGap;
    }
    // The loop has already added the gap of 12 after the last input; this swaps it for the
    // captcha's 18.
    y += kFormCaptchaGap - kFormFieldGap;
    captcha_->setPosition(x + (width - captcha_->blockWidth()) / 2, y);
    addChild(captcha_);
    y += CaptchaField::kPictureH + kFormConfirmGap;
    confirm_->setPosition(x + (width - confirm_->boxWidth()) / 2, y);
    addChild(confirm_);
}

eng::Json NapTheForm::cardFields(std::string_view vendor) const {
    return {{"seri", serial_->text()},
            {"mathe", code_->text()},
            {"vendor", vendor},
            {"captchaId", captcha_->captchaId()},
            {"captchaDigits", captcha_->answer()}};
}

void NapTheForm::askCaptcha() { captcha_->sendGetCaptchar(); }

void NapTheForm::_addToStage() { addEventServer(); }

void NapTheForm::_removeFromStage() { removeEventServer(); }

void NapTheForm::_getData(const eng::Event& event) {
    const eng::JsonView message = event.view();
    // Messages that carry a method are not replies to a call, so they are left to other listeners.
    if (message.has("method")) return;
    const std::string callId = message["callId"].str();
    const bool success = message["success"].boolean();
    if (callId != kFormCardCall) return onOtherReply(callId, success);
    const std::string site = message["data"]["UrlToPaymentSite"].str();
    // The key must be present as well as the success flag; without it the reply counts as a plain
    // credit and falls through to the emptying below.
    if (success && message["data"].has("UrlToPaymentSite")) {
        // The payment site goes on with the top-up; only a web address of it is opened.
        if (site.starts_with("http") && Links::openable(site))
            Links::open(site);
        else
            Console::log("purchase_money: the payment site is not a web address");
        return;
    }
    if (success) {
        serial_->setText("");
        code_->setText("");
    }
    askCaptcha();
}

} // namespace game
