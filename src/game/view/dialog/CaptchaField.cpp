/*
 * Runs the captcha cycle of request, reply and picture, with ktSend marking a request as
 * outstanding. Requests from the stage, a tap, a retry or the form all go through sendGetCaptchar,
 * and setWaiting changes the flag and the confirm button together. A successful reply stores the
 * id and decodes the picture; a refused one follows the configured rule.
 */
#include "game/view/dialog/CaptchaField.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/Base64.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/CashierRequests.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/dialog/PopupFrame.h"

namespace game {

namespace {
constexpr std::string_view kCaptchaCall = "139";
constexpr float kInputH = 61;
} // namespace

CaptchaField::CaptchaField(Options options) : options_(std::move(options)) {
    picture_ = addChild<eng::Button>(eng::make<eng::Quad>(kPictureW, kPictureH, eng::Color::rgb(0xFFFFFF)));
    picture_->resize(kPictureW, kPictureH);
    picture_->setPressedScale(0.95f);
    picture_->onTriggered([this] { _clickRefesh(); });
    input_ = PopupFrame::input(options_.inputWidth, "", ControllLanguage::getInstall().getData(options_.prompt));
    input_->setPosition(kPictureW + kGap, (kPictureH - kInputH) / 2);
    addChild(input_);
}

CaptchaField::~CaptchaField() = default;

float CaptchaField::blockWidth() const { return kPictureW + kGap + options_.inputWidth; }

void CaptchaField::govern(eng::Button& confirm) {
    confirm_ = eng::WeakRef<eng::Button>(&confirm);
    confirm.setEnabled(!ktSend);
}

void CaptchaField::setWaiting(bool on) {
    ktSend = on;
    // The button is held weakly, so this does nothing when no button is governed or the form's
    // button is gone.
    if (auto* confirm = confirm_.get()) confirm->setEnabled(!on);
}

void CaptchaField::sendGetCaptchar() {
    // A second request during the first is dropped, so quick taps send just one.
    if (ktSend) return;
    setWaiting(true);
    ClientToServer::getInstall().senData(SendCreateCaptcha::begin());
}

void CaptchaField::_clickRefesh() {
    if (options_.tapSound) mainData.playSound("button_click");
    sendGetCaptchar();
}

void CaptchaField::clearAnswer() { input_->setText(""); }

std::string CaptchaField::answer() const { return input_->text(); }

bool CaptchaField::checkAnswer() const {
    if (!answer().empty()) return true;
    ControllDialog::getInstall().addMessErr(ControllLanguage::getInstall().getMarkup("280"));
    return false;
}

void CaptchaField::_addToStage() {
    addEventServer();
    sendGetCaptchar();
}

void CaptchaField::_removeFromStage() {
    removeEventServer();
    decodes_.cancelOwned();
}

void CaptchaField::_getData(const eng::Event& event) {
    eng::JsonView message = event.view();
    if (message.has("method") || message["callId"].str() != kCaptchaCall) return;
    if (message["success"].boolean()) {
        retries_ = 0;
        setWaiting(false);
        CaptchaId = message["data"]["CaptchaId"].str();
        PngImage = message["data"]["PngImage"].str();
        return loadImage();
    }
    // The waiting flag stays on here, so the confirm button stays disabled and taps send nothing.
    if (options_.onFailure == OnFailure::Wait) return;
    // This has to come before the retry below, because sendGetCaptchar returns at once while the
    // flag is set.
    setWaiting(false);
    clearAnswer();
    // With a bound of 3, the first three refusals in a row each ask again and the fourth only
    // logs. The count returns to 0 on success alone, so a refused tap after that does not start a
    // new series.
    if (retries_ >= options_.retryBound) return Console::log("captcha: refused again; a tap asks for another");
    ++retries_;
    if (options_.beforeRetry) options_.beforeRetry();
    sendGetCaptchar();
}

void CaptchaField::loadImage() {
    auto bytes = decodeBase64(PngImage);
    auto* store = mainData.assets;
    if (!bytes || bytes->empty() || !store) return Console::log("captcha: the picture is not Base64 of a picture");
    // Without this, an older decode that finishes late could replace the newer picture.
    decodes_.cancelOwned(); // only the latest picture shows
    store->decodeTexture(decodes_, std::move(*bytes), [this](eng::Ref<eng::Texture> texture) {
        if (texture) picture_->setIcon(eng::make<eng::Image>(texture));
    });
}

} // namespace game
