#include "game/view/mail/MailItem.h"

#include "engine/display/Quad.h"
#include "engine/ui/Label.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/view/BaseScreen.h"
#include "game/view/screendialognew/thongtincanhan/InboxMessage.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kRowPad = 16;
}

MailItem::MailItem() {
    resize(kWidth, kHeight);
    setSkin(eng::ButtonState::Up, ThemeGame::createSkin(BaseScreen::getTexture("PopupBgThuBao")));
    for (auto state : {eng::ButtonState::Up, eng::ButtonState::Down})
        setSelectedSkin(state, ThemeGame::createSkin(BaseScreen::getTexture("PopupBgThuBaoHover")));
    auto face = eng::make<eng::Node>();
    face->addChild<eng::Quad>(kWidth, kHeight, eng::Color::rgb(0, 0)); // the face is as large as the row
    title_ = Widgets::label(24, kUnread, eng::Align::Left, kWidth - 2 * kRowPad, 34, true);
    // A title a little too long is set smaller; a longer one is still cut at the row's edge.
    title_->field().setShrinkToFit(true, 18);
    title_->field().setClip(true);
    title_->setPosition(kRowPad, 6);
    face->addChild(title_);
    date_ = Widgets::label(20, kRead, eng::Align::Left, kWidth - 2 * kRowPad, 28);
    date_->setPosition(kRowPad, 40);
    face->addChild(date_);
    setLabel(face);
}

void MailItem::setup(const eng::Json& message) {
    const eng::JsonView m(message);
    title_->setText(InboxMessage::title(m));
    date_->setText(InboxMessage::time(m["created_at"].str()));
    if (m["status"].str() == "unread")
        setColorNoRead();
    else
        setColorRead();
}

void MailItem::setupChat(std::string_view label) {
    title_->setText(label);
    title_->field().setColor(eng::Color::rgb(0x0F7541));
    title_->resize(kWidth - 2 * kRowPad, kHeight - 12);
}

void MailItem::setColorRead() { title_->field().setColor(eng::Color::rgb(kRead)); }
void MailItem::setColorNoRead() { title_->field().setColor(eng::Color::rgb(kUnread)); }

} // namespace game
