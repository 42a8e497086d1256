/*
 * Feeds JSON records to the readers and checks the model they fill. The begin readers write into
 * MainData, while GetJoinRoom, Partner and Agency give back objects of their own; buildDataPlayer
 * does both, as it also sets the own player's seat. Where a test uses fakes::Run, it is made
 * before the model is touched, and it counts the events the test has asked to hear.
 */
#include "game/Fakes.h"
#include "game/controller/server/getDataServer/GetBankInfo.h"
#include "game/controller/server/getDataServer/GetCurrentRoom.h"
#include "game/controller/server/getDataServer/GetGame.h"
#include "game/controller/server/getDataServer/GetGameList.h"
#include "game/controller/server/getDataServer/GetJoinRoom.h"
#include "game/controller/server/getDataServer/GetLoginServer.h"
#include "game/controller/server/getDataServer/GetPlayerData.h"
#include "game/model/Agency.h"
#include "game/model/MainData.h"
#include "game/model/Partner.h"

using namespace game;

namespace {

eng::Json parsed(const char* text) { return eng::Json::parse(text); }

} // namespace

TEST(Readers, PlayerDataFillsThePlayerAndAnnouncesItOnce) {
    fakes::Run run;
    run.hear(EventGame::CHANGE_INFO_PLAYER);
    // Some numbers arrive as texts and is_verify as 1; the reader turns them into the field's own
    // type. However many fields change, one event goes out.
    GetPlayerData::begin(parsed(R"({"id":"9000000000001","username":"lan","display_name":"Lan","level":3,
        "is_verify":1,"currency":{"money":1500000,"test_money":"20","CustomMoney":7,"Wheel2Spin":2}})"));
    const Player& p = MainData::getInstall().player();
    EXPECT_EQ(p.player_id, 9000000000001); // 64-bit, from a text
    EXPECT_EQ(p.money, 1500000);
    EXPECT_EQ(p.test_money, 20);
    EXPECT_EQ(p.Wheel2Spin, 2);
    EXPECT_TRUE(p.is_verify);
    EXPECT_EQ(run.count(EventGame::CHANGE_INFO_PLAYER), 1);
}

TEST(Readers, MissingOrMistypedBalancesAndIdsKeepTheirValues) {
    fakes::Run run;
    GetPlayerData::begin(parsed(R"({"id":5,"currency":{"money":6000000000,"CustomMoney":7,"test_money":3}})"));
    // The records are broken in different ways: a text that is no number, a null, a currency or id
    // of the wrong type, a record that is no object. They are read after the good one, so the
    // values checked must be the ones it left.
    for (const char* record : {R"({"currency":{"money":"lots","test_money":null}})", R"({"currency":"none"})",
                               R"({"id":{},"currency":[]})", R"([1,2])", R"("text")"}) {
        GetPlayerData::begin(parsed(record));
        const Player& p = MainData::getInstall().player();
        EXPECT_EQ(p.player_id, 5) << record;
        EXPECT_EQ(p.money, 6000000000) << record;
        EXPECT_EQ(p.CustomMoney, 7) << record;
        EXPECT_EQ(p.test_money, 3) << record;
    }
}

TEST(Readers, AuthReplyFillsInPlaceAndLogsWithoutTheToken) {
    fakes::Run run;
    run.hear(EventGame::CHANGE_INFO_PLAYER);
    GetLoginServer::begin(parsed(R"({"player_id":77,"token":"secret-token","username":"lan","fake_iab":true})"));
    const Player& p = MainData::getInstall().player();
    EXPECT_EQ(p.player_id, 77);
    EXPECT_EQ(p.token, "secret-token");
    EXPECT_TRUE(p.fake_iab);
    // This reader fills the player without announcing it, unlike GetPlayerData.
    EXPECT_EQ(run.count(EventGame::CHANGE_INFO_PLAYER), 0);
    ASSERT_EQ(run.logLines.size(), 1u);
    // The token is masked in the log while the model gets the real one; the other members are
    // logged as they came.
    EXPECT_EQ(run.logLines[0], R"(GetLoginServer : {"player_id":77,"token":"***","username":"lan","fake_iab":true})");
}

TEST(Readers, RoomAndGameRecords) {
    fakes::Run run;
    GetCurrentRoom::begin(parsed(R"({"id":12,"game_code":"bacay2","owner_id":7,"requirement":"5000000000",
        "register_owner_ids":[3],"register_leave_ids":"bad"})"));
    const RoomData& room = *MainData::getInstall().currentRoomData;
    EXPECT_EQ(room.owner, 7);
    EXPECT_EQ(room.money, 0);
    EXPECT_EQ(room.requirement, 5000000000);
    EXPECT_EQ(room.register_owner_ids, parsed("[3]"));
    // A text where a list belongs gives an empty list.
    EXPECT_EQ(room.register_leave_ids, eng::Json::array());

    GetGame::begin(parsed(R"({"game_code":"xocdia2","bet_data":[{"chip_values":100,"max_bet":3000000000},"x"],
        "phaseDurations":[5,10]})"));
    const GameData& game = *MainData::getInstall().currentGameData;
    ASSERT_EQ(game.bet_data.size(), 2u);
    EXPECT_EQ(game.bet_data[0].max_bet, 3000000000);
    // The text "x" is no bet record but still takes a slot with zero values, so the list keeps the
    // length it was sent with.
    EXPECT_EQ(game.bet_data[1].chip_values, 0);
    EXPECT_EQ(game.phaseDurations, parsed("[5,10]"));
    EXPECT_EQ(game.properties, eng::Json::array());
}

TEST(Readers, GameListRefillsBothCataloguesAndKeepsMiniGameDefaults) {
    fakes::Run run;
    auto& md = MainData::getInstall();
    GetGameList::begin(parsed(R"({"games":[{"game_code":"tienlen"}],"minigames":[{"game_code":"vevido"}]})"));
    EXPECT_EQ(md.gameData.size(), 1u);
    // A reply without minigames empties that catalogue too, so nothing of the earlier reply is
    // left.
    GetGameList::begin(parsed(R"({"games":[{"game_code":"phom"},{"game_code":"maubinh"}]})"));
    EXPECT_EQ(md.gameData.size(), 2u);
    EXPECT_TRUE(md.minigameData.empty());
    // A 0, an empty text and an empty list count as given and are stored as such; the jackpot
    // minimum is read from a text.
    GetGameList::begin(parsed(R"({"minigames":[{"game_code":"slot2","help_page":0,"assets_version":"",
        "chip_values":[],"bigwin_values":null,"min_bet_jackpot":"1000","trial_player_money":false}]})"));
    EXPECT_TRUE(md.gameData.empty());
    ASSERT_EQ(md.minigameData.size(), 1u);
    const MiniGameData& m = md.minigameData[0];
    EXPECT_EQ(m.game_code, "slot2");
    EXPECT_EQ(m.help_page, 0);
    EXPECT_EQ(m.assets_version, "");
    EXPECT_EQ(m.chip_values, eng::Json::array());
    EXPECT_EQ(m.min_bet_jackpot, 1000);
}

TEST(Readers, SeatedPlayers) {
    fakes::Run run;
    Player& self = MainData::getInstall().player();
    self.player_id = 9000000000001;
    // The keys are seat numbers and the result is keyed by player id. Key x is no seat and is
    // skipped; id 4 sits on 0 and on 3, and the later entry wins, so four entries give two
    // players.
    auto seats = GetJoinRoom::buildDataPlayer(parsed(R"({
        "0":{"id":4,"username":"a","currency":{"money":10}},
        "2":{"id":9000000000001,"username":"me","currency":{"money":6000000000,"test_money":1}},
        "x":{"id":5},
        "3":{"id":4,"username":"a again"}})"));
    ASSERT_EQ(seats.size(), 2u);
    EXPECT_EQ(seats[9000000000001].money, 6000000000);
    EXPECT_EQ(seats[9000000000001].localServer, 2);
    EXPECT_EQ(seats[4].username, "a again");
    EXPECT_EQ(self.localServer, 2);
    EXPECT_EQ(self.local, 0);

    // Finding the own id wrote seat 2 to the own player above; a table without that id must leave
    // the seat as it is.
    self.localServer = 1;
    GetJoinRoom::buildDataPlayer(parsed(R"({"0":{"id":4}})"));
    EXPECT_EQ(self.localServer, 1);
    // The joining player is built as a new object: seat 4 goes to it, and the own player keeps
    // seat 1 even though the id is the same.
    auto joined = GetJoinRoom::buildNewPlayerJoinRoom(parsed(R"({"id":9000000000001,"display_name":"Me"})"), 4);
    EXPECT_EQ(joined.localServer, 4);
    EXPECT_EQ(self.localServer, 1);
}

TEST(Readers, BankInfoOfTheOwnEntryOnly) {
    fakes::Run run;
    run.hear(EventGame::CHANGE_INFO_PLAYER);
    MainData::getInstall().player().player_id = 12;
    MainData::getInstall().player().bank_name = "before";
    auto other = parsed(R"({"13":{"bank_name":"VCB"}})");
    // entryOf looks for the own player id among the keys. That id is 12, so an entry for 13
    // changes nothing and announces nothing.
    GetBankInfo::begin(GetBankInfo::entryOf(other));
    EXPECT_EQ(MainData::getInstall().player().bank_name, "before");
    EXPECT_EQ(run.count(EventGame::CHANGE_INFO_PLAYER), 0);

    auto own = parsed(R"({"12":{"bank_name":"VCB","address":"12 Hàng Bạc","bank_account__name":"LAN",
        "rate_viz_to_vnd":1.25}})");
    GetBankInfo::begin(GetBankInfo::entryOf(own));
    const Player& p = MainData::getInstall().player();
    EXPECT_EQ(p.bank_address, "12 Hàng Bạc");
    EXPECT_EQ(p.bank_account__name, "LAN");
    EXPECT_EQ(p.bank_rate_viz_to_vnd, 1.25);
    EXPECT_EQ(run.count(EventGame::CHANGE_INFO_PLAYER), 1);
}

TEST(Readers, AgentsAndPartners) {
    auto partner = Partner::read(parsed(R"({"Money":1500.7,"Id":"6000000000","SoTaiKhoanNganHang":"99",
        "TenChuTaiKhoan":"LAN"})"));
    // The fraction is cut off; rounding would give 1501.
    EXPECT_EQ(partner.money, 1500);
    EXPECT_EQ(partner.Id, 6000000000);
    EXPECT_EQ(partner.SoTK, "99");
    EXPECT_EQ(partner.FullName, "LAN");
    auto agency =
        Agency::read(parsed(R"({"player_id":6000000000,"money":2500,"address":"HN","phone_number":"09"})"), 3);
    EXPECT_EQ(agency.id, 6000000000);
    EXPECT_EQ(agency.bank_address, "HN");
    EXPECT_EQ(agency.bank_phone, "09");
    // The index is the second argument of read, not a member of the record.
    EXPECT_EQ(agency.idx, 3);
}
