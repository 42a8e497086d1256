#include "game/view/widget/Avatar.h"

#include "engine/display/Image.h"
#include "game/controller/logic/PlayingLogic.h"

namespace game {

namespace {
constexpr float kSide = 108;
}

Avatar::Avatar() : picture(addChild<eng::Image>()) { show(PlayingLogic::getCurrentAvatar()); }

Avatar::~Avatar() = default;

void Avatar::setAvatar(std::string_view url) { show(PlayingLogic::getCurrentAvatarByUrl(url)); }

void Avatar::show(const std::string& number) {
    picture->setTexture(getTexture("avatar" + number), false);
    picture->resize(kSide, kSide);
}

} // namespace game
