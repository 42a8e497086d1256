#include "game/view/slotgame/z23vietnam/Z23Core.h"

#include "game/view/slotgame/z23vietnam/Z23Spin.h"
#include "game/view/slotgame/z23vietnam/Z23WinLine.h"
#include "game/view/topmenu/TopMenuGameSlot.h"

namespace game {

// The overlay sits at the panel's origin: its fixed drawings span x 183 to 955 and y 195 to 525,
// over the reel window at (193, 182).
const SlotPanelLayout Z23Core::LAYOUT{
    .reelFrame = {},
    .machineFrame = {-100, 56},
    .reels = {193, 182},
    .overlay = {0, 0},
    .bar = {0, 556},
    .jackpot = {569.5f, 164, 155, 30},
    .bet = {190, 610, 120, 32},
    .total = {428, 610, 170, 32},
    .win = {652, 610, 230, 32},
    .betDown = {100, 610},
    .betUp = {280, 610},
    .autoSpin = {846, 602},
    .spin = {1024, 600},
    .back = {14, 4},
    .column = {9, 190},
    .columnStep = 76,
    .floatingWin = {568, 350},
};

Z23Core::Z23Core() : SlotMachinePanel(SlotFamily::z23(), LAYOUT, eng::make<Z23Spin>(), eng::make<Z23WinLine>()) {
    // The bar goes under the back button, which stays at the top left over it.
    topBar_ = eng::make<TopMenuGameSlot>();
    addChildAt(eng::Ref<eng::Node>(topBar_), childIndex(&backButton()));
    topBar_->setPosition((bgMask().width() - topBar_->width()) / 2, 0);
}

float Z23Core::centringWidth() const { return bgMask().width() * scaleX(); }

} // namespace game
