#include "game/view/widget/Avatar.h"

#include "engine/display/Image.h"
#include "game/controller/logic/PlayingLogic.h"

#include <string>

namespace game {

namespace {
constexpr std::string_view kFallback = "1";
}

Avatar::Avatar() : image_(addChild<eng::Image>()) { show(PlayingLogic::getCurrentAvatar()); }

void Avatar::setAvatar(std::string_view url) { show(PlayingLogic::getCurrentAvatarByUrl(url)); }

void Avatar::show(const std::string& number) {
    auto texture = getTexture("avatar" + number);
    // An id that names no picture shows the first one rather than nothing.
    if (!texture) texture = getTexture("avatar" + std::string(kFallback));
    image_->setTexture(texture);
    image_->resize(kSize, kSize);
}

} // namespace game
