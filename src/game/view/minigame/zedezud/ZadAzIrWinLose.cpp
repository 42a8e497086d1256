/*
 * Shows one of three result titles at a fixed size, centred on the origin.
 */
#include "game/view/minigame/zedezud/ZadAzIrWinLose.h"

#include "engine/display/Image.h"

namespace game {

ZadAzIrWinLose::ZadAzIrWinLose() : iconWinLose(addChild<eng::Image>()) {}

ZadAzIrWinLose::~ZadAzIrWinLose() = default;

void ZadAzIrWinLose::setDraw() { show("OTTTitleHoa", 64, 31); }
void ZadAzIrWinLose::setWin() { show("OTTTitleWin", 106, 34); }
void ZadAzIrWinLose::setLose() { show("OTTTitleThua", 84, 26); }

void ZadAzIrWinLose::show(std::string_view frame, float width, float height) {
    // Keeps a view, not a copy, so the frame name must outlive the widget; the callers above pass
    // string literals.
    shown_ = frame;
    iconWinLose->setTexture(getTexture(frame), false);
    iconWinLose->resize(width, height);
    // The win title, 106 × 34, goes to (-53, -17).
    iconWinLose->setPosition(-width / 2, -height / 2);
}

} // namespace game
