#include "game/view/mail/MailReadItem.h"

#include "engine/ui/TextInput.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/view/screendialognew/thongtincanhan/InboxMessage.h"

namespace game {

MailReadItem::MailReadItem(float width, float height) {
    box_ = ThemeGame::textEditorFactoryLoginMultiline(width, height);
    box_->setFormat(ThemeGame::changeStyleText(0xFFFFFF, 20, "Arial", eng::Align::Left, eng::VAlign::Top));
    box_->setPadding({20, 16, 20, 16});
    addChild(box_);
}

void MailReadItem::sendData(const eng::Json& message) { box_->setMarkup(InboxMessage::body(eng::JsonView(message))); }

} // namespace game
