#pragma once

#include "FuzzInput.h"
#include "game/ClientFixture.h"

#include "game/Config/ConfigGameCode.h"
#include "game/Config/ConfigNameScreen.h"
#include "game/model/GameData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllMiniGame.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace fuzz {

/// A place of the client where outside input is heard: the home screen logged out or in, a seat at
/// each room game, and every screen, mini-game window and dialog that a game code opens.
struct Scene {
    std::string_view name;
    bool loggedIn = true;
    std::string_view table;  // a room game's code: sit at a stake table of it
    std::string_view code;   // else a game code: opened as its link opens it
    std::string_view screen; // else a screen by name
};

inline constexpr std::array kScenes = {
    Scene{"logged-out", false},
    Scene{"home"},
    Scene{"tienlen", true, game::ConfigGameCode::TLMN},
    Scene{"tienlen-solo", true, game::ConfigGameCode::TLMNSOLO},
    Scene{"phom", true, game::ConfigGameCode::PHOM},
    Scene{"maubinh", true, game::ConfigGameCode::MAUBINH},
    Scene{"bacay", true, game::ConfigGameCode::BACAY},
    Scene{"xocdia", true, game::ConfigGameCode::XOCDIA},
    Scene{"lobby", true, {}, game::ConfigGameCode::TLMN},
    Scene{"zuravo", true, {}, game::ConfigGameCode::BAU_CUA_CA},
    Scene{"slotbacay", true, {}, game::ConfigGameCode::SLOT_BACAY},
    Scene{"slotpoker", true, {}, game::ConfigGameCode::SLOT_POKER},
    Scene{"slotx2", true, {}, game::ConfigGameCode::SLOT_X2},
    Scene{"z23", true, {}, game::ConfigGameCode::SLOT_Z23},
    Scene{"vevido", true, {}, game::ConfigGameCode::TAI_XIU},
    Scene{"zadazir", true, {}, game::ConfigGameCode::OAN_TU_TI},
    Scene{"wheel", true, {}, game::ConfigGameCode::VONG_QUAY_VIZ},
    Scene{"ax1to5", true, {}, game::ConfigGameCode::SLOT_ZUVUZ},
    Scene{"acp", true, {}, game::ConfigGameCode::SLOT_ZUZAVEZARIV},
    Scene{"dov", true, {}, game::ConfigGameCode::SLOT_DOV},
    Scene{"kimcuong", true, {}, game::ConfigGameCode::SLOT_KIMCUONG},
    Scene{"ridizev", true, {}, game::ConfigGameCode::SLOT_RIDIZEV},
    Scene{"dragontiger", true, {}, game::ConfigGameCode::DRAGON_TIGER},
    Scene{"doithuong", true, {}, game::ConfigGameCode::DOI_THUONG},
    Scene{"naptien", true, {}, game::ConfigGameCode::NAP_TIEN},
    Scene{"muaban", true, {}, game::ConfigGameCode::MUA_BAN},
    Scene{"homthu", true, {}, game::ConfigGameCode::HOM_THU},
    Scene{"sukien", true, {}, game::ConfigGameCode::SU_KIEN},
    Scene{"tranh", true, {}, game::ConfigGameCode::SHOW_TRANH},
    Scene{"cuahang", true, {}, game::ConfigGameCode::CUA_HANG},
    Scene{"personal", true, {}, {}, game::ConfigNameScreen::PERSONAL},
    Scene{"personal-history", true, {}, {}, game::ConfigNameScreen::PERSONAL_HISTORY},
    Scene{"register", false, {}, {}, game::ConfigNameScreen::REGISTER},
    Scene{"password-recovery", false, {}, {}, game::ConfigNameScreen::PASSWORD_RECOVERY},
};

/// The client of the fuzz targets: built for a scene and kept while inputs ask for the same one, so
/// that a run goes on from where the last input left it; a new scene, or a link that an input cut,
/// starts a new client, so that an input that breaks it breaks it again when replayed alone.
class SceneClient {
public:
    /// Runs on each new client before it starts, to put its own services in.
    std::function<void(test::ClientFixture&)> onNewClient;

    /// The client in the scene chosen by `selector`, built anew when it is not there already.
    test::ClientFixture& enter(std::uint8_t selector) {
        const std::size_t scene = selector % kScenes.size();
        if (client_ && scene == scene_ && linkAsExpected()) return *client_;
        client_.reset();
        client_ = std::make_unique<test::ClientFixture>();
        quietLog(client_->context);
        if (onNewClient) onNewClient(*client_);
        scene_ = scene;
        client_->startLayers();
        if (kScenes[scene].loggedIn) client_->login();
        open(kScenes[scene]);
        return *client_;
    }
    /// Closes the windows and dialogs and opens the scene again, unless it is a table.
    void reopen() {
        const Scene& scene = kScenes[scene_];
        if (!client_ || !scene.table.empty()) return;
        game::ControllMiniGame::getInstall().removeAll();
        game::ControllScreenDialog::getInstall().removeAll();
        game::ControllDialog::getInstall().removeAll();
        game::ControllScreen::getInstall().changeScreen(game::ConfigNameScreen::SELECT_GAME);
        open(scene);
    }

private:
    [[nodiscard]] bool linkAsExpected() const {
        return !kScenes[scene_].loggedIn || game::ClientToServer::getInstall().isConnect();
    }
    void open(const Scene& scene) {
        auto& client = *client_;
        if (!scene.table.empty()) {
            game::GameData game{.currency_type = "money", .game_code = std::string(scene.table)};
            if (scene.table == game::ConfigGameCode::XOCDIA)
                game.phaseDurations = eng::Json::array({5, 15, 5, 5, 3, 5});
            client.joinStakeTable(game, 1'000);
        } else if (!scene.code.empty()) {
            game::ControllScreen::getInstall().changeScreenWithGameCode(scene.code);
        } else if (!scene.screen.empty()) {
            game::ControllScreen::getInstall().changeScreen(scene.screen);
        }
        client.pump(300);
    }

    std::unique_ptr<test::ClientFixture> client_;
    std::size_t scene_ = 0;
};

} // namespace fuzz
