#include "game/view/widget/Avatar.h"

#include "engine/display/Image.h"
#include "game/controller/logic/PlayingLogic.h"

namespace game {

namespace {
constexpr float kSide = Avatar::kSize;
constexpr int kAvatars = 62; // the built-in pictures "avatar1" to "avatar62"

bool namesAPicture(const std::string& number) {
    if (number.empty() || number.size() > 2 || number.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int n = std::stoi(number);
    return n >= 1 && n <= kAvatars && number[0] != '0';
}
} // namespace

Avatar::Avatar() : picture(addChild<eng::Image>()) { show(PlayingLogic::getCurrentAvatar()); }

Avatar::~Avatar() = default;

void Avatar::setAvatar(std::string_view url) { show(PlayingLogic::getCurrentAvatarByUrl(url)); }

void Avatar::show(const std::string& number) {
    // A number with no picture (a player without one has 0) shows an empty view.
    picture->setTexture(namesAPicture(number) ? getTexture("avatar" + number) : eng::Ref<eng::Texture>(), false);
    picture->resize(kSide, kSide);
}

} // namespace game
