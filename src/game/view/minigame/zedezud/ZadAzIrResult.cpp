/*
 * Turns a hand value and a side into a picture name, then shows that picture centred on the
 * origin.
 */
#include "game/view/minigame/zedezud/ZadAzIrResult.h"

#include "engine/display/Image.h"
#include "game/controller/game/minigame/ZadAzIrRecords.h"

namespace game {

ZadAzIrResult::ZadAzIrResult() : icon(addChild<eng::Image>()) {}

ZadAzIrResult::~ZadAzIrResult() = default;

std::string ZadAzIrResult::pictureOf(std::string_view hand, bool me) {
    const char* kind = hand == ZadAzIrRecords::HAND_ROCK    ? "OTTIconTay"
                       : hand == ZadAzIrRecords::HAND_PAPER ? "OTTIconBao"
                                                            : "OTTIconKeo";
    // The suffix picks the side: rock gives "OTTIconTay1" for the player and "OTTIconTay2" for the
    // opponent.
    return std::string(kind) + (me ? "1" : "2");
}

void ZadAzIrResult::setResult(std::string_view hand, bool me) {
    shown_ = pictureOf(hand, me);
    icon->setTexture(getTexture(shown_));
    // Done after each texture change, since the offset comes from the new picture's size.
    icon->setPosition(-icon->width() / 2, -icon->height() / 2);
}

} // namespace game
