/*
 * Builds a card of fixed size once and fills it from a message, whose id it keeps for the delete
 * request. The card does not remove itself after sending that request; it stays until the list
 * holding it is rebuilt.
 */
#include "game/view/screendialognew/thongtincanhan/ScreenDialogCaNhanItemMail.h"

#include "engine/display/NineSlice.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/AccountRequests.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/view/screendialognew/thongtincanhan/InboxMessage.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kPad = 20, kHeadH = 36, kTimeW = 220, kBodyTop = 50;
}

ScreenDialogCaNhanItemMail::ScreenDialogCaNhanItemMail() {
    addChild<eng::NineSlice>(getTexture("ScreenDialogNewBgTabHuongDan"), eng::Rect{20, 20, 80, 16}, kWidth, kHeight);
    // The title is 800 - 220 - 60 = 520 wide and ends at 540; the time starts at 560, so a long
    // title cannot run into it.
    title_ = Widgets::label(22, 0xFFD968, eng::Align::Left, kWidth - kTimeW - 3 * kPad, kHeadH, true);
    title_->setPosition(kPad, 10);
    addChild(title_);
    time_ = Widgets::label(18, 0xCDBFA8, eng::Align::Right, kTimeW, kHeadH);
    time_->setPosition(kWidth - kTimeW - kPad, 10);
    addChild(time_);
    // The extra 70 keeps the text clear of the delete button: the body ends at 20 + 690 = 710 and
    // the button starts at 728.
    body_ = ThemeGame::promptFactoryLoginLeftMultiLine(kWidth - 2 * kPad - 70, kHeight - kBodyTop - 12);
    // The format is copied, changed and set back, so the prompt's other text settings stay as the
    // theme made them.
    auto format = body_->field().format();
    format.size = 20;
    body_->field().setFormat(format);
    body_->field().setVAlign(eng::VAlign::Top);
    body_->field().setClip(true);
    body_->setPosition(kPad, kBodyTop);
    addChild(body_);
    delete_ = Widgets::picture("ScreenDialogNewButtonDeleteMail");
    delete_->setPosition(kWidth - kPad - 52, kHeight - 62);
    delete_->onTriggered([this] { _deleteMail(); });
    addChild(delete_);
}

void ScreenDialogCaNhanItemMail::setData(const eng::Json& message) {
    const eng::JsonView m(message);
    id_ = InboxMessage::id(m);
    title_->setText(InboxMessage::title(m));
    time_->setText(InboxMessage::time(m["created_at"].str()));
    body_->setMarkup(InboxMessage::body(m));
}

void ScreenDialogCaNhanItemMail::_deleteMail() const {
    ClientToServer::getInstall().senData(SendDeleteInbox1Message::begin(id_));
}

} // namespace game
