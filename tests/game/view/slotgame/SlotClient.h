/*
 * Gives the 20-line slot tests a logged-in client with a slot screen open, plus helpers to fix
 * deals, press buttons and read what the server received. SetUp has to start the layers and log in
 * before it opens a screen, and panel() follows whichever screen is current.
 */
#pragma once

#include "game/ClientFixture.h"

#include "game/Config/ConfigNameScreen.h"
#include "game/view/ControllScreen.h"
#include "game/view/slotgame/slotbase/ScreenSlot20.h"

#include <string>
#include <string_view>
#include <vector>

/// The client logged in on a 20-line slot screen against the stand-in: Vu Va Dar and its "slot2"
/// unless a test names another.
struct SlotClient : ::testing::Test {
    test::ClientFixture client;

    void SetUp() override {
        client.startLayers();
        client.login();
        open(game::ConfigNameScreen::SLOT_VUVADAR);
    }
    // A fatal failure here returns from open() alone; a caller's own code after it still runs.
    void open(std::string_view screen) {
        game::ControllScreen::getInstall().changeScreen(screen);
        client.pump(200);
        ASSERT_NE(panel(), nullptr);
    }
    // Null whenever the current screen is not a 20-line slot.
    static game::SlotMachinePanel* panel() {
        auto* screen = dynamic_cast<game::ScreenSlot20*>(game::ControllScreen::getInstall().currentScreen());
        return screen ? screen->panel() : nullptr;
    }
    std::vector<eng::JsonView> sent(const std::string& method) const {
        std::vector<eng::JsonView> out;
        for (const auto& m : client.server.received())
            if (eng::JsonView(m)["method"].str() == method) out.emplace_back(m);
        return out;
    }
    void press(eng::Button& b) {
        b.dispatch(eng::events::TRIGGERED);
        client.pump(50);
    }
    // The grid is JSON text with one array per reel, top to bottom. The server numbers symbols
    // from 1 and the wheels from 0, so [1,6,2] lands as 0, 5, 1.
    void fix(const char* grid, const char* game = "slot2") {
        client.server.fixNextDeal(game, {{"slotResult", eng::Json::parse(grid)}});
    }
    std::int64_t money() { return game::MainData::getInstall().player().money; }
};
