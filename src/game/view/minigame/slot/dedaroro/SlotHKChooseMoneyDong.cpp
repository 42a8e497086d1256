/*
 * Lays out one button per entry of `STAKES`, each with its stake captured for the dispatch.
 */
#include "game/view/minigame/slot/dedaroro/SlotHKChooseMoneyDong.h"

#include "engine/display/Image.h"
#include "game/model/MainData.h"
#include "game/view/widget/Widgets.h"

#include <string>

namespace game {

SlotHKChooseMoneyDong::SlotHKChooseMoneyDong() {
    auto bg = addChild<eng::Image>(getTexture("SlotBgBanDat"));
    const float slot = bg->width() / float(STAKES.size());
    for (std::size_t i = 0; i < STAKES.size(); ++i) {
        const std::int64_t stake = STAKES[i];
        // The stake names its frame, as in "SlotBtn1000", so a new stake needs a picture named
        // that way.
        auto b = Widgets::picture("SlotBtn" + std::to_string(stake));
        addChild(eng::Ref<eng::Node>(b));
        const eng::Rect box = b->localBounds();
        // Each button is centred in its third of the plate, at 1/6, 1/2 and 5/6 of the width.
        b->setPosition(slot * (float(i) + 0.5f) - box.width / 2, (bg->height() - box.height) / 2);
        b->onTriggered([this, stake] {
            mainData.playSound("button_click");
            dispatch(CHOOSE_MONEY, {{"data", stake}});
        });
        buttons_[i] = b;
    }
}

} // namespace game
