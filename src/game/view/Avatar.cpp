/*
 * Turns an avatar url into a texture name and shows that texture in a fixed-size image.
 */
#include "game/view/Avatar.h"

#include "game/model/MainData.h"

#include <string>

namespace game {

Avatar::Avatar() : picture_(addChild<eng::Image>()) {
    picture_->resize(kSize, kSize);
    setAvatar(mainData.player().avatar_url);
}

void Avatar::setAvatar(std::string_view url) {
    std::string name(url);
    // Both parts are optional: "avatar12.png" and "12" each leave "12", which getTexture looks up
    // as "avatar120000".
    if (auto at = name.find("avatar"); at != std::string::npos) name.erase(at, 6);
    if (auto at = name.find(".png"); at != std::string::npos) name.erase(at, 4);
    // No picture named: nothing to look up.
    picture_->setTexture(name.empty() ? eng::Ref<eng::Texture>() : getTexture("avatar" + name), false);
}

} // namespace game
