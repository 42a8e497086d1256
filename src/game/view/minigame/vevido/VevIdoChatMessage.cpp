#include "game/view/minigame/vevido/VevIdoChatMessage.h"

#include "engine/text/Markup.h"

namespace game {

VevIdoChatMessage VevIdoChatMessage::user(const std::string& name, const std::string& text) {
    // Both are outside input: `fill` escapes them, so markup in them shows as typed.
    const eng::Markup shown = eng::Markup("<font color='#4CD964'>{0} :</font><br/>{1}")(name, text);
    return VevIdoChatMessage(name, shown.source(), std::string(TYPE_USER));
}

} // namespace game
