#include "game/view/minigame/vevido/VevIdoUserChat.h"

#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "game/view/widget/Widgets.h"

namespace game {

VevIdoUserChat::VevIdoUserChat()
    : label_(Widgets::add(*this, Widgets::label(18, 0xFFFFFF, eng::Align::Left, WIDTH, HEIGHT))) {}

void VevIdoUserChat::setup(VevIdoChatMessage& data) {
    data.label.clear();
    // The message was escaped where it was made (`VevIdoChatMessage::user`).
    label_->setMarkup(eng::Markup::trusted(data.message));
}

std::string VevIdoUserChat::shown() const { return label_->text(); }

} // namespace game
