#include "game/view/minigame/zedezud/ZadAzIrAvatarDoiThu.h"

#include "engine/display/Image.h"
#include "game/controller/logic/PlayingLogic.h"

namespace game {

namespace {
constexpr int kFirstAvatar = 1, kLastAvatar = 62;
} // namespace

ZadAzIrAvatarDoiThu::ZadAzIrAvatarDoiThu() : ava(addChild<eng::Image>()) { ava->resize(SIZE, SIZE); }

ZadAzIrAvatarDoiThu::~ZadAzIrAvatarDoiThu() = default;

void ZadAzIrAvatarDoiThu::_addToStage() {
    // The flicker starts off with a new widget; the owner may turn it on before this runs (a parent
    // hears its arrival on the stage first), so it is not touched here.
    cancelTimer(timer_);
    timer_ = every(kTickMs, [this] { tick(); });
}

void ZadAzIrAvatarDoiThu::_removeFromStage() {
    cancelTimer(timer_);
    timer_ = 0;
}

void ZadAzIrAvatarDoiThu::randomAvatar() { ktRandom = true; }

void ZadAzIrAvatarDoiThu::showRandomAvatar() {
    ktRandom = false;
    showAvatar(false);
}

void ZadAzIrAvatarDoiThu::tick() {
    if (!ktRandom) return;
    ++idx;
    showAvatar(idx % 2 != 0);
}

void ZadAzIrAvatarDoiThu::showAvatar(bool placeholder) {
    shown_ = placeholder ? std::string("OTTAvaDoiThu")
                         : "avatar" + std::to_string(PlayingLogic::randomNumber(kFirstAvatar, kLastAvatar));
    ava->setTexture(getTexture(shown_), false);
    ava->resize(SIZE, SIZE);
}

} // namespace game
