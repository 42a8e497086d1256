/*
 * Sends the game's start-up requests through its real HTTP facade to an in-process server and
 * checks that the answers land in MainData. The notices have no place in the model and are
 * collected through their own COMPLETE event.
 */
#include "LocalHttp.h"
#include "Standin.h"

#include "game/Fakes.h"
#include "game/controller/http/ControllHttpServer.h"
#include "game/model/MainData.h"

using game::ControllHttpServer;
using game::EventGame;
using game::MainData;

TEST(AgainstStandin, TheStartUpDocumentsReadIntoTheModel) {
    fakes::Run run;
    standin::Standin server(run.ctx.clock());
    standin::LocalHttp http(server);
    // The facade's requests need this transport, so it is set before the first of them.
    game::PlatformServices::getInstall().http = &http;
    run.hear(EventGame::GET_JACKPOT_COMPLETE);
    auto& facade = ControllHttpServer::getInstall();
    facade.getJackpotData();
    facade.getSlotMoneyPerLine();
    facade.getBanks();
    facade.getListGame();
    game::http::SendClientGetLast5GlobalTexts notices;
    std::vector<std::string> lines;
    notices.addListener(run.listener, game::http::SendClientGetLast5GlobalTexts::COMPLETE, [&](const eng::Event& e) {
        e.view()["lines"].forEach([&](eng::JsonView l) { lines.push_back(l.str()); });
    });
    notices.begin();
    // One poll follows all five requests, and the model and the notices are read only after it.
    http.poll();

    auto& md = MainData::getInstall();
    // The checks ask for fields that are present and filled, not for exact contents, so the
    // server's sample data can change without breaking them.
    EXPECT_EQ(run.count(EventGame::GET_JACKPOT_COMPLETE), 1);
    eng::JsonView jackpot = eng::JsonView(md.objJackPot)["results"][0];
    EXPECT_FALSE(jackpot["gameCode"].str().empty());
    EXPECT_FALSE(jackpot["code"].str().empty());
    EXPECT_GT(jackpot["value"].i64(), 0);
    EXPECT_GT(eng::JsonView(md.objBetSlot)["slot2"].size(), 0u);
    EXPECT_TRUE(eng::JsonView(md.objBankName)["BIDV"].exists());
    ASSERT_FALSE(md.gameData.empty());
    EXPECT_FALSE(md.gameData[0].game_code.empty());
    EXPECT_FALSE(md.gameData[0].bet_data.empty());
    ASSERT_FALSE(md.minigameData.empty());
    EXPECT_FALSE(md.minigameData[0].chip_values.empty());
    EXPECT_FALSE(lines.empty());
}
