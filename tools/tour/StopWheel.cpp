// The wheel of fortune: the menu's wheel item opens it and, with the day's free spin unclaimed, the
// claim over it; the claim with the captcha read gives the spin, opens the wheel afresh and closes; the
// spin turns the wheel, slows it a second after the result and rests it with the drawn sector under the
// pointer; a spin with none left is sent, refused, and puts the wheel home.
#include "CashierSteps.h"
#include "MiniSlotSteps.h"

#include "engine/ui/TextInput.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/dialog/CaptchaField.h"
#include "game/view/slotgame/slottop/SlotTopPlayer.h"
#include "game/view/slotgame/vongquaytamba/ScreenMiniGameVongquayTamba.h"
#include "game/view/slotgame/vongquaytamba/VongQuayTambaButton.h"
#include "game/view/slotgame/vongquaytamba/VongQuayTambaCore.h"
#include "game/view/slotgame/vongquaytamba/VongQuayTambaNhanLuotQuay.h"
#include "games/Shop.h"

#include <cmath>

namespace tour {
namespace {

using game::VongQuayTambaCore;

game::ScreenMiniGameVongquayTamba* wheelWindow() { return miniWindow<game::ScreenMiniGameVongquayTamba>("wheel2"); }
VongQuayTambaCore* wheel() { return wheelWindow() ? wheelWindow()->core() : nullptr; }
game::VongQuayTambaNhanLuotQuay* claim() {
    return dynamic_cast<game::VongQuayTambaNhanLuotQuay*>(
        game::ControllDialog::getInstall().shown(game::ControllDialog::FREE_WHEEL));
}
bool resting() { return wheel() && !wheel()->ktQuay; }

/// Spins the wheel with the server's next sector fixed, and waits for it to rest.
void spinTo(Tour& t, int sector) {
    t.server().fixNextDeal("wheel2", {{"sector", sector}});
    if (auto* w = wheel()) t.tap(w->spinButton());
    t.wait(300);
    waitUntil(t, resting, 20'000);
}

RegisterStop wheel2(
    {"wheel2",
     {
         [](Tour& t) {
             t.start();
             t.wait(2'000);
             t.login();
             tapMenuItem(t, kMenuWheel);
             t.wait(1'200);
             t.expect(wheel() != nullptr, "the menu's wheel item opens the wheel");
             t.expect(claim() != nullptr, "with the free spin unclaimed, the claim opens over it");
             if (auto* w = wheel()) t.expect(w->spinButton().enabled(), "the wheel waits for a tap");
             t.save("claim");
         },
         [](Tour& t) {
             auto* c = claim();
             if (!c) return;
             auto* shop = dynamic_cast<standin::Shop*>(t.server().game("shop"));
             const auto code = shop ? shop->captchaCode(c->captcha().captchaId()) : std::nullopt;
             t.tap(c->captcha().input());
             t.type(code.value_or(""));
             t.tap(c->btnXacNhan());
             t.wait(600);
             t.expect(claim() == nullptr, "the granted claim closes");
             t.expect(game::ControllDialog::getInstall().shown("toast") != nullptr, "and says so");
             t.expect(wheel() != nullptr && game::MainData::getInstall().player().Wheel2Spin == 1,
                      "the wheel is open with one spin");
             t.save("granted");
         },
         [](Tour& t) {
             t.server().fixNextDeal("wheel2", {{"sector", 11}});
             if (auto* w = wheel()) t.tap(w->spinButton());
             t.wait(500);
             if (auto* w = wheel())
                 t.expect(w->ktQuay && !w->spinButton().enabled() && w->effect().isPlaying(),
                          "the wheel turns with its lights running");
             t.save("spinning");
             waitUntil(t, resting, 20'000);
             auto* w = wheel();
             if (!w) return;
             const double a = std::fmod(w->angel, 360.0);
             t.expect(!w->ktQuay && a > 340 && a < 350, "it rests on the drawn sector");
             t.expect(w->spinButton().enabled() && !w->effect().isPlaying(), "and waits again");
             t.save("stopped");
         },
         [](Tour& t) {
             // The prize of the sector came with the news: none left now.
             t.wait(9'000);
             const std::size_t spins = sentCount(t, "Wheel2Spin");
             if (auto* w = wheel()) t.tap(w->spinButton());
             t.wait(400);
             t.expect(sentCount(t, "Wheel2Spin") == spins + 1, "a spin with none left is still sent");
             if (auto* w = wheel())
                 t.expect(!w->ktQuay && w->angel == 0 && w->spinButton().enabled(), "refused, the wheel goes home");
             t.expect(game::ControllDialog::getInstall().shown("toast") != nullptr, "with the server's word");
             t.save("refused");
         },
         [](Tour& t) {
             // Spins bought with VIZ through a package button, which the window itself does not
             // offer, then every sector in turn.
             auto* core = wheel();
             if (!core) return;
             const auto& pack = VongQuayTambaCore::arrPrice[2];
             auto button = core->groupButton().addChild<game::VongQuayTambaButton>();
             button->setData({{"title", pack.title}, {"money", pack.money}, {"nSpin", pack.nSpin}});
             button->onTriggered([core, raw = button.get()] { core->_clickPrice(*raw); });
             t.tap(*button);
             t.expect(game::ControllDialog::getInstall().shown("confirm") != nullptr, "a package asks to be confirmed");
             t.save("package");
             answerOk(t);
             t.wait(300);
             t.expect(game::MainData::getInstall().player().Wheel2Spin == 10, "ten spins bought");
             for (int sector : {0, 6, 9}) {
                 spinTo(t, sector);
                 if (auto* w = wheel()) {
                     const double a = std::fmod(w->angel, 360.0);
                     t.expect(a > 30 * sector + 10 && a < 30 * sector + 20,
                              "sector " + std::to_string(sector) + " rests under the pointer");
                 }
             }
             t.save("sector9");
         },
         [](Tour& t) {
             // The wheel's big wins and own history, which no control of its window opens.
             auto& popups = game::ControllScreenDialog::getInstall();
             for (int type : {8, 9}) {
                 popups.addSlotTop(type);
                 t.wait(500);
                 auto* list = dynamic_cast<game::SlotTopPlayer*>(popups.shown("slot_top"));
                 t.expect(list && !list->waiting(), "the wheel's list " + std::to_string(type) + " comes");
                 if (type == 9) t.expect(list && list->rowCount() > 0, "the own spins are listed");
                 t.save(type == 8 ? "big-wins" : "own-history");
                 if (list) list->dispatch(game::BaseScreen::CLOSE);
                 t.wait(300);
             }
         },
     }});

} // namespace
} // namespace tour
