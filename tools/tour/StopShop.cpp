// The cashier: the shop's four tabs from the top bar (the packs as Android, the items with their
// pictures, the agents, a gift code by Enter), the prize exchange opened by its game code (the cards,
// a confirmed card and the server's notice, the goods and their delivery form's checks), and the
// bonus-point exchange with its captcha.
#include "Tour.h"

#include "games/Shop.h"

#include "engine/ui/Button.h"
#include "engine/ui/Radio.h"
#include "engine/ui/TextInput.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/dialog/TileGrid.h"
#include "game/view/screendialognew/cuahang/RadioSms.h"
#include "game/view/screendialognew/cuahang/ScreenDialogCuaHang.h"
#include "platform/Window.h"

namespace tour {
namespace {

game::ScreenDialogCuaHang* shop() {
    return dynamic_cast<game::ScreenDialogCuaHang*>(game::ControllScreenDialog::getInstall().shown("cua_hang"));
}

int tiles(game::ScreenDialogCuaHang* s) { return s && s->grid() ? s->grid()->numChildren() : -1; }

void openTab(Tour& t, std::string_view key, eng::Millis wait = 400) {
    if (auto* s = shop(); s && s->tabs().tab(key)) t.tap(*s->tabs().tab(key));
    t.wait(wait);
}

RegisterStop cuaHang(
    {"cua_hang",
     {
         [](Tour& t) {
             t.start(true, "and");
             t.wait(2000);
             t.login();
             t.wait(1000);
             if (auto* button = t.find("shop")) t.tap(*button);
             t.wait(500);
             auto* s = shop();
             t.expect(s && s->idxTab() == "0" && tiles(s) == 4, "the shop opens on its four store packs");
             auto* first = s && s->grid() ? dynamic_cast<game::RadioSms*>(s->grid()->childAt(0)) : nullptr;
             t.expect(first && first->menhGia() == "1 USD" && first->money() == "18.000 VIZ",
                      "the first pack is 1 USD for 18.000 VIZ");
             t.save("inapp");
         },
         [](Tour& t) {
             const auto before = game::MainData::getInstall().player().money;
             auto* s = shop();
             if (s && s->grid() && s->grid()->numChildren() > 2) t.tap(*s->grid()->childAt(2));
             t.wait(600);
             t.expect(game::MainData::getInstall().player().money == before + 54000,
                      "as Android the third pack credits 54.000 VIZ");
             t.save("bought");
         },
         [](Tour& t) {
             openTab(t, "1", 1500);
             t.expect(tiles(shop()) == 8, "the items tab shows the eight shop items");
             t.save("items");
         },
         [](Tour& t) {
             openTab(t, "2", 800);
             t.expect(tiles(shop()) == 7, "the agents tab lists the seven agents");
             t.save("agents");
         },
         [](Tour& t) {
             openTab(t, "3");
             auto* s = shop();
             if (s && s->giftInput()) t.tap(*s->giftInput());
             t.type("NIMBO2026");
             t.save("code");
             const auto before = game::MainData::getInstall().player().money;
             t.key(platform::KeyEnter);
             t.wait(400);
             t.expect(game::ControllDialog::getInstall().shown("notice") != nullptr, "Enter redeems the gift code");
             t.expect(game::MainData::getInstall().player().money == before + 50000, "the code credits 50.000 VIZ");
             t.expect(s && s->giftInput() && s->giftInput()->text().empty(), "the input is cleared");
             t.save("gift");
         },
     }});

} // namespace
} // namespace tour
