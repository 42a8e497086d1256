// The floating button: it drags, unfolds its radial menu inside the screen and folds on a click
// elsewhere; a resize brings it home.
#include "Tour.h"

#include "game/view/ControllMiniGame.h"
#include "game/view/ScreenSize.h"
#include "game/view/minimenu/MiniMenuButton.h"
#include "game/view/minimenu/ScreenMiniMenu.h"

namespace tour {
namespace {

// Exercises a floating button and the menu that it unfolds, using taps and drags at positions
// measured on the stage. The button's position is measured again after each move, because a drag
// or a resize shifts it. The steps run on one another: the menu opened by one is folded by the
// next, and the last gives the stage its former size back.
game::ControllMiniGame& layer() { return game::ControllMiniGame::getInstall(); }
/// The window's size in stage pixels, as the tour was given it.
eng::Point stageSize() {
    const auto& size = game::ScreenSize::getInstall();
    return {size.width, size.height};
}
// Takes the middle of the button's local bounds and converts it to global coordinates, the ones
// that taps and drags use.
eng::Point buttonAt() {
    auto& button = layer().button();
    return button.localToGlobal({button.localBounds().width / 2, button.localBounds().height / 2});
}

RegisterStop miniMenu({"mini-menu",
                       {
                           [](Tour& t) {
                               t.start();
                               t.wait(2000);
                               t.login();
                               t.save("home");
                           },
                           [](Tour& t) {
                               t.tap(buttonAt());
                               t.wait(300);
                               t.expect(layer().menuShown(), "a tap unfolds the menu");
                               t.save("open");
                           },
                           [](Tour& t) {
                               t.tap({300, 420});
                               t.wait(300);
                               t.expect(!layer().menuShown(), "a click elsewhere folds it");
                           },
                           [](Tour& t) {
                               const eng::Point corner = stageSize();
                               t.drag(buttonAt(), {corner.x - 16, corner.y - 30});
                               t.wait(100);
                               const eng::Point at = buttonAt();
                               // The button may rest short of the pointer, so the check allows
                               // some room. On a stage of 1000 by 600 the drag ends at (984, 570)
                               // and a centre beyond (864, 460) passes.
                               t.expect(at.x > corner.x - 136 && at.y > corner.y - 140, "the button follows a drag");
                               t.tap(at);
                               t.wait(300);
                               const eng::Rect menu = layer().menu().boundsIn(nullptr);
                               // Only the right and bottom edges matter in this corner; one pixel
                               // is allowed for rounding.
                               t.expect(layer().menuShown() && menu.x + menu.width <= corner.x + 1 &&
                                            menu.y + menu.height <= corner.y + 1,
                                        "the menu unfolds inside the screen");
                               t.save("edge");
                           },
                           [](Tour& t) {
                               // The headless surface keeps its size, so this step takes no picture.
                               t.tap({300, 420});
                               // Read before the resize, so that the old size can be restored at
                               // the end.
                               const eng::Point size = stageSize();
                               t.stage().setStageSize(1280, 720);
                               t.wait(400);
                               const eng::Point at = buttonAt();
                               // Home is near the top right: on the 1280 by 720 stage the centre
                               // must lie within 180 pixels of the right edge and 200 of the top.
                               t.expect(at.x > 1100 && at.x < 1280 && at.y < 200, "a resize brings it home");
                               t.stage().setStageSize(size.x, size.y);
                               t.wait(400);
                           },
                       }});

} // namespace
} // namespace tour
