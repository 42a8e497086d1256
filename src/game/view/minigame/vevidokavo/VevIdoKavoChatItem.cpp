#include "game/view/minigame/vevidokavo/VevIdoKavoChatItem.h"

#include "engine/text/Markup.h"
#include "engine/ui/Label.h"
#include "game/view/widget/Widgets.h"

namespace game {

VevIdoKavoChatItem::VevIdoKavoChatItem(const std::string& name, const std::string& message)
    : label_(Widgets::add(*this, Widgets::label(20, 0xFFFFFF, eng::Align::Left, WIDTH, 0))) {
    label_->field().setWordWrap(true);
    // The texts are outside input: `fill` escapes them, so markup in them shows as typed.
    label_->setMarkup(eng::Markup("<font color='#E7C959'>{0}</font>: {1}")(name, message));
}

std::string VevIdoKavoChatItem::shown() const { return label_->text(); }

} // namespace game
