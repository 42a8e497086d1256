/*
 * Asks the HTTP API to reset a password and turns its answer into a follow-up dialog. A tap or a
 * delayed Enter leads to the same request, and the answer comes back through the shared game event
 * bus, which is heard only between entering and leaving the stage. The handler picks out its own
 * answer by type, opens the next dialog and then closes this one.
 */
#include "game/view/login/ResetMatKhau.h"

#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "game/DeviceServices.h"
#include "game/PlatformServices.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/http/ControllHttpServer.h"
#include "game/controller/logic/Links.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kResetFieldW = 380, kResetButtonW = 182, kResetButtonH = 65, kResetGap = 50, kResetTop = 105;
// The event type, compared as text, that marks an answer as belonging to this dialog.
constexpr std::string_view kResetAnswer = "148";
} // namespace

ResetMatKhau::ResetMatKhau() {
    auto& texts = ControllLanguage::getInstall();
    PopupFrame::build(*this, kWidth, kHeight, texts.getMarkup("271"));
    user_ = PopupFrame::input(kResetFieldW, "PopupIconUser", texts.getData("285"), "PopupTextList");
    user_->setPosition((kWidth - kResetFieldW) / 2, kResetTop);
    addChild(user_);
    reset_ = Widgets::skinned("HomeBtn3", kResetButtonW, kResetButtonH, "ĐẶT LẠI");
    // Placed from the field's real height, so the gap of 50 holds whatever the field measures.
    // Across, (470 - 182) / 2 puts the button at x 144.
    reset_->setPosition((kWidth - kResetButtonW) / 2, kResetTop + user_->boxHeight() + kResetGap);
    addChild(reset_);
    reset_->onTriggered([this] {
        mainData.playSound("button_click");
        pressReset();
    });
    // An Enter's press is not cancelled by a tap meanwhile: both go out.
    listen(*user_, eng::events::ENTER, [this](const eng::Event&) {
        user_->blur();
        // The name is read when the delay of 1000 ms ends, not when Enter is pressed, so an edit
        // made meanwhile is what gets sent.
        after(kEnterPressMs, [this] { pressReset(); });
    });
}

void ResetMatKhau::_addToStage() {
    listen(EventGame::getInstall(), EventGame::CHANGE_DATA_SCREEN, &ResetMatKhau::onData);
}

// The arguments must match those of the listen call in _addToStage for the same handler to be
// taken off.
void ResetMatKhau::_removeFromStage() {
    unlisten(EventGame::getInstall(), EventGame::CHANGE_DATA_SCREEN, &ResetMatKhau::onData);
}

void ResetMatKhau::pressReset() {
    // An empty name stops here with an error message, and no request goes out.
    if (user_->text().empty())
        return ControllDialog::getInstall().addMessErr(ControllLanguage::getInstall().getMarkup("38"));
    ControllHttpServer::getInstall().getResetPassword(user_->text());
}

std::string ResetMatKhau::smsLink(const std::string& number, const std::string& body) {
    return Links::sms(number, body);
}

void ResetMatKhau::onData(const eng::Event& e) {
    const eng::JsonView event(e.data);
    // The same event carries data for other screens too, so other types are passed over and the
    // dialog stays open.
    if (event["type"].str() != kResetAnswer) return;
    const eng::JsonView answer = event["data"]["data"];
    // The server's text is escaped, so characters that look like markup are shown as they are.
    const auto info = eng::Markup::escape(answer["info"].str());
    auto& dialogs = ControllDialog::getInstall();
    // Both conditions are needed: off a phone, or without a number, the answer falls to the plain
    // notice below.
    if (mainData.isMobile && !answer["smsNumber"].str().empty()) {
        sms_ = answer["sms"].str();
        smsNumber_ = answer["smsNumber"].str();
        // The confirm keeps its own link: it outlives this dialog, which closes now.
        const std::string link = smsLink(smsNumber_, sms_);
        dialogs.addDialogXacNhan(
            info,
            [link] {
                auto* device = PlatformServices::getInstall().device;
                if (!device || !device->openUrl(link)) Console::log("cannot open the SMS composer");
            },
            ControllLanguage::getInstall().getMarkup("84"));
    } else {
        dialogs.addDialogThongBao(info);
    }
    // Dispatching the close may drop the last reference to this dialog while its own method is
    // still running, so it is held until the return.
    eng::Ref<ResetMatKhau> self(this);
    dispatch(CLOSE);
}

} // namespace game
