/*
 * Shows the captcha picture of a pending transaction and sends either the player's answer or an
 * empty one for it. showPicture decodes the base64 text in PngImage; text that gives no bytes goes
 * through askAgain and ask to the server, and the reply comes back through _getData to
 * showPicture. Four fields steer this loop: asking_ marks an awaited reply, retries_ bounds the
 * automatic requests, shown_ records that some picture has loaded, and done_ lets just one of
 * _confirm and _close send the step.
 */
#include "game/view/addmoney/DialogPurchaseMoneyStep2.h"

#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/display/Quad.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/logic/Base64.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/CashierRequests.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllLoading.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr std::string_view kStepNewCaptchaCall = "178";
constexpr float kStepDrawnW = 306, kStepDrawnH = 76, kStepInnerTop = 80, kStepPictureY = 112, kStepAnswerY = 232,
                kStepConfirmY = 318;
constexpr float kStepConfirmW = 195, kStepConfirmH = 58, kStepRefreshGap = 12;
} // namespace

DialogPurchaseMoneyStep2::DialogPurchaseMoneyStep2(std::string captchaImage, std::string transactionId)
    : PngImage(std::move(captchaImage)), id_giaodich(std::move(transactionId)) {
    auto& texts = ControllLanguage::getInstall();
    addChild<eng::NineSlice>(getTexture("CaNhanBgPopup"), eng::Rect{40, 40, 40, 40}, kWidth, kHeight);
    addChild<eng::NineSlice>(getTexture("CaNhanBgPopup2"), eng::Rect{20, 20, 20, 20}, kWidth - 30,
                             kHeight - kStepInnerTop - 15)
        ->setPosition(15, kStepInnerTop);
    auto title = Widgets::label(28, 0xFFF3D6, eng::Align::Center, kWidth, 60, true);
    title->setText("Xác Thực Nạp Tiền");
    title->setY(12);
    addChild(title);

    picture_ = addChild<eng::Button>(eng::make<eng::Quad>(kPictureW, kPictureH, eng::Color::rgb(0xFFFFFF)));
    picture_->resize(kPictureW, kPictureH);
    refresh_ = Widgets::picture("DialogRefreshCaptchar");
    const auto refresh = refresh_->localBounds();
    // The picture, the gap and the refresh button are centred as one group. With a refresh picture
    // 48 wide, the group starts at (500 - 320 - 12 - 48) / 2 = 60 and the button at 60 + 320 + 12
    // = 392.
    const float pictureX = (kWidth - kPictureW - kStepRefreshGap - refresh.width) / 2;
    picture_->setPosition(pictureX, kStepPictureY);
    refresh_->setPosition(pictureX + kPictureW + kStepRefreshGap, kStepPictureY + (kPictureH - refresh.height) / 2);
    refresh_->onTriggered([this] { _clickRefresh(); });
    addChild(refresh_);

    answer_ = PopupFrame::input(kPictureW, "", texts.getData("89"), "CaNhanBgInputText");
    answer_->setRestrict("A-Za-z0-9");
    answer_->setPosition((kWidth - kPictureW) / 2, kStepAnswerY);
    addChild(answer_);
    // ENTER reaches _confirm without passing through the button, which is why _confirm tests the
    // button's enabled state itself.
    listen(*answer_, eng::events::ENTER, [this](const eng::Event&) { _confirm(); });

    confirm_ = Widgets::skinned("CaNhanBtn2", kStepConfirmW, kStepConfirmH, texts.getData("82"));
    confirm_->setPosition((kWidth - kStepConfirmW) / 2, kStepConfirmY);
    confirm_->onTriggered([this] { _confirm(); });
    addChild(confirm_);

    close_ = Widgets::picture("CaNhanBtnClose");
    close_->setPosition(kWidth - close_->localBounds().width - 6, 6);
    close_->onTriggered([this] { _close(); });
    addChild(close_);
    // Nothing can be confirmed or refreshed until the first picture has loaded or the retries have
    // run out.
    setReady(false);
}

DialogPurchaseMoneyStep2::~DialogPurchaseMoneyStep2() = default;

void DialogPurchaseMoneyStep2::_addToStage() {
    // Listening comes before showPicture, because a first picture that does not decode sends a
    // request at once and its reply has to find _getData.
    addEventServer();
    showPicture();
}

void DialogPurchaseMoneyStep2::_removeFromStage() {
    removeEventServer();
    decodes_.cancelOwned(); // a picture that decodes after the dialog has gone is dropped
}

void DialogPurchaseMoneyStep2::setReady(bool on) {
    refresh_->setEnabled(on);
    confirm_->setEnabled(on);
}

void DialogPurchaseMoneyStep2::showPicture() {
    ControllLoading::getInstall().hideLoading();
    setReady(false);
    auto bytes = decodeBase64(PngImage);
    auto* store = mainData.assets;
    // Empty or undecodable text counts as a failed renewal and uses up one retry.
    if (!bytes || bytes->empty()) return askAgain();
    if (!store) return Console::log("purchase step 2: no picture decoder");
    decodes_.cancelOwned(); // only the latest picture shows
    // The callback holds a bare `this`, so its lifetime hangs on decodes_: cancelling that owner
    // keeps a late decode from touching the dialog.
    store->decodeTexture(decodes_, std::move(*bytes), [this](eng::Ref<eng::Texture> texture) {
        // A picture that does not load leaves refresh and confirm disabled; close still works.
        if (!texture) return Console::log("purchase step 2: the picture does not load");
        auto image = eng::make<eng::Image>(texture);
        eng::stretchTo(*image, kStepDrawnW, kStepDrawnH);
        picture_->setIcon(image);
        shown_ = true;
        // A loaded picture restores the full number of automatic retries for the next failure.
        retries_ = 0;
        setReady(true);
    });
}

void DialogPurchaseMoneyStep2::_clickRefresh() {
    if (asking_ || done_) return;
    mainData.playSound("button_click");
    ControllLoading::getInstall().showLoading();
    ask();
}

void DialogPurchaseMoneyStep2::ask() {
    // Set before sending, since _getData drops replies that arrive while asking_ is false.
    asking_ = true;
    setReady(false);
    ClientToServer::getInstall().senData(SendPurchaseMoneyNewCaptcha::begin(id_giaodich));
}

// With a bound of 3, the first three failures in a row each send a new request and the fourth
// stops. retries_ then stays at 3, so a failed request from a later tap stops at once until a
// picture loads.
void DialogPurchaseMoneyStep2::askAgain() {
    if (retries_ >= kRetryBound) {
        // The server keeps refusing: the player may try again, or close.
        asking_ = false;
        ControllLoading::getInstall().hideLoading();
        refresh_->setEnabled(true);
        // Confirm comes back only if some picture has been shown; otherwise the player would have
        // nothing to answer.
        confirm_->setEnabled(shown_);
        return Console::log("purchase step 2: no new picture; a tap on refresh asks again");
    }
    ++retries_;
    ask();
}

void DialogPurchaseMoneyStep2::_getData(const eng::Event& event) {
    const eng::JsonView message = event.view();
    // Takes only the awaited reply to the new-captcha call. Messages that carry a "method" are
    // passed over, and so is a second reply after asking_ has been cleared.
    if (message.has("method") || message["callId"].str() != kStepNewCaptchaCall || !asking_) return;
    asking_ = false;
    if (!message["success"].boolean()) return askAgain();
    PngImage = message["data"]["newCaptchaImage"].str();
    showPicture();
}

void DialogPurchaseMoneyStep2::_confirm() {
    if (done_ || !confirm_->enabled()) return;
    // An empty answer is what _close sends to give up the transaction, so it must not leave from
    // here. done_ is still false at this point and the player can go on typing.
    if (answer_->text().empty())
        return ControllDialog::getInstall().addMessErr(eng::Markup::escape("Bạn chưa nhập captcha"));
    // Set before the request and before CLOSE, so that a second ENTER or tap cannot send the step
    // again.
    done_ = true;
    ControllLoading::getInstall().showLoading();
    ClientToServer::getInstall().senData(SendPurchaseMoneyStep2::begin(id_giaodich, answer_->text()));
    dispatch(CLOSE);
}

// Does not look at the enabled state or at asking_, so the dialog can be closed while a picture is
// awaited.
void DialogPurchaseMoneyStep2::_close() {
    if (done_) return;
    done_ = true;
    mainData.playSound("button_click");
    ClientToServer::getInstall().senData(SendPurchaseMoneyStep2::begin(id_giaodich, ""));
    dispatch(CLOSE);
}

} // namespace game
