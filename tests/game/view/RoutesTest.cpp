// Every game and feature code and every screen name that builds a screen leads to its own view.
#include "game/ClientFixture.h"

#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/doithuong/DialogDoiThuong.h"
#include "game/view/eventingame/DialogEventInGame.h"
#include "game/view/eventingame/EventInGameTranh.h"
#include "game/view/giaodichkim/DialogGiaoDichViz.h"
#include "game/view/lobby/ScreenLobby.h"
#include "game/view/mail/DialogMail.h"
#include "game/view/minigame/slot/dedaroro/ScreenMiniGameSlotHK.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoScreen.h"
#include "game/view/minigame/zedezud/ScreenMiniGameZadAzIr.h"
#include "game/view/minigame/zuravoca/ScreenZurAvoCa.h"
#include "game/view/play/dragontiger/DragonTigerScreen.h"
#include "game/view/screendialognew/cuahang/ScreenDialogCuaHang.h"
#include "game/view/slotgame/bacaytamba/SlotBaCayTamba.h"
#include "game/view/slotgame/pokertamba/SlotPokerTamba.h"
#include "game/view/slotgame/ridarovorivevod/ScreenSlotRiDaRovorIvevOd.h"
#include "game/view/slotgame/ridizev/ScreenRidIzev.h"
#include "game/view/slotgame/slotx2tamba/SlotX2Tamba.h"
#include "game/view/slotgame/vongquaytamba/ScreenMiniGameVongquayTamba.h"
#include "game/view/slotgame/vuvadar/ScreenSlotVuVadar.h"
#include "game/view/slotgame/z23vietnam/ScreenSlotZ23.h"
#include "game/view/slotgame/zuravomini/ScreenMiniGameZurAvo.h"
#include "game/view/slotgame/zuzavezariv/ScreenSlotZuzaveZariv.h"

#include <gtest/gtest.h>

namespace {

using game::ControllMiniGame;
using game::ControllScreen;
using game::ControllScreenDialog;

// Tells the case where to look for the view. Lobby and Screen both read the current screen, and
// Lobby also checks which game was picked; Window and Dialog look the view up by its kind on their
// own layer.
enum class Place { Lobby, Screen, Window, Dialog };

// A null view gives false, since dynamic_cast of a null pointer is null. A route that opened
// nothing therefore fails its check instead of crashing.
template <class T>
bool is(const eng::Node* view) {
    return dynamic_cast<const T*>(view) != nullptr;
}

struct Route {
    const char* code;
    Place place;
    // A plain function pointer, so each row can name its expected class as is<T> while all rows
    // keep one type.
    bool (*reached)(const eng::Node*);
    // Kept apart from the code because the two can differ: "nap_tien" opens its dialog under the
    // kind "cua_hang". Lobby and Screen rows leave it empty, and it is not read for them.
    const char* kind = ""; // the window's or the dialog's kind on its layer
};

// The seven lobby codes share one view class, so the class alone can't tell them apart; the case
// also compares the chosen game's code for these rows. A new row needs a kind if its place is
// Window or Dialog.
const Route kRoutes[] = {
    {"tienlenSolo", Place::Lobby, is<game::ScreenLobby>},
    {"tienlen", Place::Lobby, is<game::ScreenLobby>},
    {"phomSolo", Place::Lobby, is<game::ScreenLobby>},
    {"phom", Place::Lobby, is<game::ScreenLobby>},
    {"bacay2", Place::Lobby, is<game::ScreenLobby>},
    {"xocdia2", Place::Lobby, is<game::ScreenLobby>},
    {"maubinh", Place::Lobby, is<game::ScreenLobby>},
    {"zuravo", Place::Window, is<game::ScreenMiniGameZurAvo>, "zuravo"},
    {"slotbacay", Place::Window, is<game::ScreenMiniGameSlotBaCayTamba>, "slotbacay"},
    {"slotpoker", Place::Window, is<game::ScreenMiniGameSlotPokerTamba>, "slotpoker"},
    {"slotxxx", Place::Window, is<game::ScreenMiniGameSlotX2Tamba>, "slotxxx"},
    {"vevido", Place::Window, is<game::VevIdoKavoScreen>, "vevido"},
    {"zadazir", Place::Window, is<game::ScreenMiniGameZadAzIr>, "zadazir"},
    {"wheel2", Place::Window, is<game::ScreenMiniGameVongquayTamba>, "wheel2"},
    {"slotbongda", Place::Screen, is<game::ScreenSlotZ23>},
    {"slotax1to5", Place::Screen, is<game::ScreenSlotRiDaRovorIvevOd>},
    {"slotacp", Place::Screen, is<game::ScreenSlotZuzaveZariv>},
    {"dov", Place::Screen, is<game::ScreenSlotVuVadar>},
    {"kimcuong", Place::Screen, is<game::ScreenMiniGameSlotHK>},
    {"ridizev", Place::Screen, is<game::ScreenRidIzev>},
    {"dragontiger", Place::Screen, is<game::DragonTigerScreen>},
    {"doi_thuong", Place::Dialog, is<game::DialogDoiThuong>, "doi_thuong"},
    {"nap_tien", Place::Dialog, is<game::ScreenDialogCuaHang>, "cua_hang"},
    {"mua_ban", Place::Dialog, is<game::DialogGiaoDichViz>, "mua_ban"},
    {"hom_thu", Place::Dialog, is<game::DialogMail>, "hom_thu"},
    {"su_kien", Place::Dialog, is<game::DialogEventInGame>, "su_kien"},
    {"dialog_tranh", Place::Dialog, is<game::EventInGameTranh>, "dialog_tranh"},
    {"cua_hang", Place::Dialog, is<game::ScreenDialogCuaHang>, "cua_hang"},
};

} // namespace

TEST(ControllScreen, EveryCodeLeadsToItsView) {
    test::ClientFixture client;
    client.startLayers();
    client.login();
    auto& data = game::MainData::getInstall();
    // Lobby rows are checked against data.currentGameData, so each of their codes first gets an
    // entry in the game list. The entry carries nothing but the code, and all of them are in place
    // before the first route is tried.
    for (const Route& route : kRoutes) {
        if (route.place != Place::Lobby) continue;
        game::GameData entry;
        entry.game_code = route.code;
        data.gameData.push_back(entry);
    }
    auto& screens = ControllScreen::getInstall();
    auto& windows = ControllMiniGame::getInstall();
    auto& popups = ControllScreenDialog::getInstall();
    for (const Route& route : kRoutes) {
        screens.changeScreenWithGameCode(route.code);
        client.pump();
        const eng::Node* view = nullptr;
        switch (route.place) {
        case Place::Lobby:
            // ASSERT rather than EXPECT, because the next line dereferences the entry; a missing
            // one ends the case here and names the code.
            ASSERT_TRUE(data.currentGameData) << route.code;
            EXPECT_EQ(data.currentGameData->game_code, route.code);
            // A lobby row still has to show the right view, so it goes on to read the current
            // screen like a Screen row.
            [[fallthrough]];
        case Place::Screen:
            view = screens.currentScreen();
            break;
        case Place::Window:
            view = windows.window(route.kind);
            break;
        case Place::Dialog:
            view = popups.shown(route.kind);
            break;
        }
        // EXPECT lets the loop go on after a mismatch, so one run lists every broken code by name.
        EXPECT_TRUE(route.reached(view)) << route.code << " leads elsewhere";
        // Windows and dialogs are closed after each row so that one left open can't satisfy a
        // later row. "nap_tien" and "cua_hang" both look under "cua_hang": without this, the
        // second could pass on the first one's dialog. The pump then lets the removal finish
        // before the next code is tried.
        windows.removeAll();
        popups.removeAll();
        client.pump();
    }
    // The full-screen Zed Eza has a name and no code.
    screens.changeScreen(game::ConfigNameScreen::BAU_CUA_CA);
    client.pump();
    EXPECT_TRUE(is<game::ScreenZurAvoCa>(screens.currentScreen()));
    // The name is compared as a literal, so changing the constant's text would fail here even if
    // the screen still opened.
    EXPECT_EQ(data.nameScreen, "bau_cua_ca");
}
