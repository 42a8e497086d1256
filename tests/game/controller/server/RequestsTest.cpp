/*
 * Builds requests and compares their JSON text with the wanted envelope of method, callId and
 * data. The fixture fills the model first, because many builders take the game code, currency,
 * room or player id from it instead of from arguments. Texts are parsed before the comparison, so
 * spacing does not matter, but where whole objects are compared an extra or missing member does.
 * The last test checks the names of server pushes and needs no model.
 */
#include "game/Config/ConfigRequest.h"
#include "game/Config/ConfigRequestServer.h"
#include "game/Fakes.h"
#include "game/controller/server/sendDataServer/AccountRequests.h"
#include "game/controller/server/sendDataServer/BankerTableRequests.h"
#include "game/controller/server/sendDataServer/CardTableRequests.h"
#include "game/controller/server/sendDataServer/CashierRequests.h"
#include "game/controller/server/sendDataServer/LobbyRequests.h"
#include "game/controller/server/sendDataServer/LoginRequests.h"
#include "game/controller/server/sendDataServer/MiniGameRequests.h"
#include "game/controller/server/sendDataServer/SlotRequests.h"

using namespace game;

namespace {

eng::Json parsed(const std::string& text) { return eng::Json::parse(text); }

} // namespace

// Room and game differ in code and currency, tienlen with money against phom with test_money, so a
// wanted text shows which of the two a builder read.
struct Requests : ::testing::Test {
    void SetUp() override {
        // The member run is constructed before SetUp is called, so the model is filled after the
        // fakes are in place.
        auto& md = MainData::getInstall();
        md.partnerId = "0";
        md.flatform = "desktop";
        md.upStore = false;
        md.FB_APP_ID = "42";
        // The id does not fit in 32 bits, so a builder that narrowed it would send another number.
        md.currentRoomData = RoomData{.currency_type = "money", .game_code = "tienlen", .id = 7000000001};
        md.currentGameData = GameData{.currency_type = "test_money", .game_code = "phom"};
        md.player().player_id = 8000000002;
    }
    fakes::Run run;
};

TEST_F(Requests, TheAuthForms) {
    // The empty third argument is the mobile number; it is sent as an empty text and not left out.
    auto password = parsed(SendLoginServer::begin("lan", "pw", "", SendLoginServer::auth_player_by_password));
    EXPECT_EQ(password, parsed(R"({"method":"auth","callId":"1","data":{"type":"auth_player_by_password",
        "version":"1.2.1","device_code":"","device_type":"","device_identifier":"","username":"lan","password":"pw",
        "mobile":"","partner":"0","flatform":"desktop","isDeepLink":false,"isStoreTester":false}})"));
    // The same builder registers a player: its last argument becomes the type in data.
    auto reg = parsed(SendLoginServer::begin("lan", "pw", "0901", SendLoginServer::create_new_player));
    EXPECT_EQ(reg["data"]["mobile"], "0901");
    EXPECT_EQ(reg["data"]["type"], "create_new_player");

    // Saving a link entry is what turns isDeepLink from false in the password form to true in the
    // form below.
    DynamicLinkDataObject::getInstall().save(DynamicLinkDataObject::LINK, "");
    auto fb = parsed(SendLoginServer::facebook("FB_42", "42", "tok"));
    EXPECT_EQ(fb, parsed(R"({"method":"auth","callId":"1","data":{"type":"auth_player_by_facebook","version":"1.2.1",
        "device_identifier":"","username":"FB_42","user_id":"42","access_token":"tok","avatar":"","fbAppId":"42",
        "partner":"0","flatform":"desktop","isDeepLink":true,"isStoreTester":false}})"));

    // The token login takes no arguments: token and identifier are read from MainData, so they
    // must be set before the call.
    MainData::getInstall().token = "t";
    MainData::getInstall().identifier = "i";
    auto token = parsed(SendLoginServer::loginWithToken())["data"];
    EXPECT_EQ(token["type"], "auth_player");
    EXPECT_EQ(token["token"], "t");
    EXPECT_EQ(token["identifier"], "i");
    // A token login leaves the user name out altogether instead of sending it empty.
    EXPECT_FALSE(token.contains("username"));
}

TEST_F(Requests, EnvelopesAndMembers) {
    struct Case {
        // The text is built while the table is filled, so the builders run against the model as
        // SetUp left it.
        std::string text;
        const char* want;
    };
    // maubinhCardsData cuts the hand by position: cards 1 to 3 are top, 4 to 8 middle and 9 to 13
    // bottom. The order of this list therefore decides the groups.
    std::vector<std::string> thirteen = {"s 3",  "s 4", "s 5", "h 6", "h 7", "h 8", "h 9",
                                         "h 10", "d j", "d q", "d k", "d a", "c 2"};
    // SendGetGame reads the room's tienlen and money, SendJoinRequirement the game's phom and
    // test_money, while SendJoinRoom uses the room it is given. SendPhomHangCard sends -1 for a
    // target or combo left out and cuts fractions, so 8000000002.9 and 3.7 go out as 8000000002
    // and 3. Dates are padded to 2026-03-05, MOBIFONE goes out as MB, and a store receipt is sent
    // as a JSON text with its signature repeated in sig. SendSlotGetHistory picks method, callId
    // and gamecode by its one argument.
    for (
        const Case& c : std::vector<Case>{
            {SendGetPlayerData::begin(std::int64_t(8000000002)),
             R"({"method":"get_player_data","callId":"5","data":{"player_id":8000000002,"fields":["avatar_url","money"]}})"},
            {SendGetCurrentRoom::begin(), R"({"method":"get_current_room","callId":"22","data":{}})"},
            {SendGetGame::begin(),
             R"({"method":"get_game","callId":"4","data":{"game_code":"tienlen","currency_type":"money"}})"},
            {SendJoinRequirement::begin(5000000000),
             R"({"method":"join_requirement","callId":"72","data":{"game_code":"phom","currency_type":"test_money","requirement":5000000000}})"},
            {SendCreateRoom::begin(1000),
             R"({"method":"create_room","callId":"23","data":{"game_code":"phom","currency_type":"","requirement":1000,"max_number_of_players":"","password":""}})"},
            {SendJoinRoom::begin(RoomData{.game_code = "phom", .id = 12}),
             R"({"method":"join_room","callId":"25","data":{"game_code":"phom","currency_type":"","room_id":12,"password":"","buy_in":0}})"},
            {SendRegisterLeave::begin(),
             R"({"method":"register_leave","callId":"31","data":{"game_code":"tienlen","currency_type":"money"}})"},
            {SendTienlenPlayCards::begin({"s 3", "h 3"}),
             R"({"method":"tienlen_play_cards","callId":"48","data":{"game_code":"tienlen","currency_type":"money","room_id":7000000001,"cards":["s 3","h 3"]}})"},
            {SendPhomHangCard::begin("Ts"),
             R"({"method":"PhomHangCard","callId":"81","data":{"game_code":"tienlen","currency_type":"money","room_id":7000000001,"cardString":"Ts","targetPlayerId":-1,"comboId":-1}})"},
            {SendPhomHangCard::begin("Ts", 8000000002.9, 3.7),
             R"({"method":"PhomHangCard","callId":"81","data":{"game_code":"tienlen","currency_type":"money","room_id":7000000001,"cardString":"Ts","targetPlayerId":8000000002,"comboId":3}})"},
            {SendMaubinhUploadCards::begin(maubinhCardsData(thirteen)),
             R"({"method":"maubinh_upload_cards","callId":"51","data":{"game_code":"tienlen","currency_type":"money","room_id":7000000001,
                 "cards_data":{"top":["s 3","s 4","s 5"],"middle":["h 6","h 7","h 8","h 9","h 10"],"bottom":["d j","d q","d k","d a","c 2"]}}})"},
            {SendXocdia2AcceptBet::begin("SELECTION_EVEN", 25.0 / 100),
             R"({"method":"Xocdia2AcceptBet","callId":"76","data":{"game_code":"tienlen","currency_type":"money","room_id":7000000001,"betSelection":"SELECTION_EVEN","ratio":0.25}})"},
            {SendDragontigerSendMove::begin("C_TIE", 500),
             R"({"method":"DragontigerSendMove","callId":"183","data":{"Choice":"C_TIE","BetValue":500}})"},
            {SendVevIdoAddBet::begin("SELECTION_TAI", 1000),
             R"({"method":"VevidoAddBet","callId":"85","data":{"game_code":"vevido","currency_type":"money","selection":"SELECTION_TAI","moneyValue":1000}})"},
            {SendVevidoChat::begin("Lan", "hi"),
             R"({"method":"VevidoChat","callId":"161","data":{"senderName":"Lan","message":"hi","currency_type":"money"}})"},
            {SendGetVevIdoTop::begin({2026, 3, 5}, true),
             R"({"method":"TopVevido","callId":"179","data":{"TopDate":"2026-03-05","IsDesc":true}})"},
            {SendZadazirGetUserInfo::begin(), R"({"method":"ZadazirGetUserInfo","callId":"126","data":{}})"},
            {SendZadazirFindMatch::begin(), R"({"method":"ZadazirFindMatch","callId":"121","data":{}})"},
            {SendSlotxxxChooseMoneyPerLine::begin(100),
             R"({"method":"SlotxxxChooseMoneyPerLine","callId":"113","data":{"moneyPerLine":100}})"},
            {SendSlot2ChooseNumberOfPaylines::begin({0, 4, 19}),
             R"({"method":"SlotChoosePaylines","callId":"92","data":{"game_code":"slot2","currency_type":"money","paylineIndexs":[0,4,19]}})"},
            {SendSlotGetHistory::begin(SendSlotGetHistory::SlotBaCayGetHistory),
             R"({"method":"SlotbacayGetHistory","callId":"107","data":{"gamecode":"slot2"}})"},
            {SendSlotGetHistory::begin(SendSlotGetHistory::SlotZ23GetHistory),
             R"({"method":"SlotbongdaGetHistory","callId":"152","data":{"gamecode":"slotbongda"}})"},
            {SendSlotGetHistory::begin("Wheel2Spin"),
             R"({"method":"Wheel2Spin","callId":"132","data":{"gamecode":"slot2"}})"},
            {SendWheel2ReceiveFreeSpin::begin("c1", "4821"),
             R"({"method":"Wheel2ReceiveFreeSpin","callId":"140","data":{"captchaId":"c1","captchaDigits":"4821","game_code":"wheel2"}})"},
            {SendGetJackpotData::begin(), R"({"method":"get_jackpot_data","callId":"45","data":{}})"},
            {SendPurchaseMoney::c2cPayCard("S1", "N1", "MOBIFONE", "c1", "12"),
             R"({"method":"purchase_money","callId":"137","data":{"serial_code":"S1","card_number":"N1","captchaId":"c1","captchaDigits":"12","vendor":"MB","purchase_type":"c2cPayCard"}})"},
            {SendPurchaseMoney::beginIAP("iapAndroid", eng::Json{{"orderId", "o"}, {"signature", "sg"}}, "key"),
             R"({"method":"purchase_money","callId":"36","data":{"purchase_type":"iapAndroid","receipt":"{\"orderId\":\"o\",\"signature\":\"sg\"}","pubkey":"key","sig":"sg"}})"},
            {SendRegisterAgency::begin("BIDV", "123", "NGUYEN LAN", "HN", "c1", "99"),
             R"({"method":"RegisterAgency","callId":"170","data":{"bank_name":"BIDV","bank_account_number":"123","bank_account__name":"NGUYEN LAN","address":"HN","captchaId":"c1","captchaDigits":"99"}})"},
            {SendGetMsgsForUser::begin(0, 20),
             R"({"method":"GetMsgsForUser","callId":"133","data":{"player_id":8000000002,"offset":0,"limit":20}})"},
            {SendGetInboxMessagesByType::begin(0, 100, "type2"),
             R"({"method":"get_inbox_messages_by_type","callId":"163","data":{"offset":0,"limit":100,"msgType":"type2"}})"},
            {SendEventCollectingPiecesInfo::begin(SendEventCollectingPiecesInfo::slotacpEvent(2500)),
             R"({"method":"EventCollectingPiecesInfo","callId":"143","data":{"eventName":"EVENT_HOURLY_SLOTACP_2500"}})"},
        })
        EXPECT_EQ(parsed(c.text), parsed(c.want)) << c.text;
}

TEST_F(Requests, NumbersFromTextAndNonFiniteValues) {
    struct Case {
        // Number takes texts, integers and floating values. 9007199254740993 is 2^53 + 1, which a
        // double cannot hold, so integers have to stay integers all the way to the text.
        Number recipient, amount;
        const char* want;
    };
    // Empty text counts as 0 and blanks around a number are ignored. The text abc and infinity
    // both become null, as JSON has no way to write a non-finite number.
    for (const Case& c : {
             Case{"8000000002", "", R"({"targetPlayerId":8000000002,"moneyAmount":0})"},
             Case{" 12 ", "2.5", R"({"targetPlayerId":12,"moneyAmount":2.5})"},
             Case{"abc", std::numeric_limits<double>::infinity(), R"({"targetPlayerId":null,"moneyAmount":null})"},
             Case{std::int64_t(9007199254740993), 1e3, R"({"targetPlayerId":9007199254740993,"moneyAmount":1000})"},
         }) {
        auto data = parsed(SendTransferMoney::begin(c.recipient, c.amount, "n", "c", "d"))["data"];
        // want holds just these two members, so they are compared one by one and not against the
        // whole data, which also carries captchaId.
        EXPECT_EQ(data["targetPlayerId"], parsed(c.want)["targetPlayerId"]) << c.want;
        EXPECT_EQ(data["moneyAmount"], parsed(c.want)["moneyAmount"]) << c.want;
        EXPECT_EQ(data["captchaId"], "c");
    }
}

TEST_F(Requests, BuildersReadTheRoomAtTheMomentTheyAreCalledAndToleratePlayingWithoutOne) {
    // SetUp gave the fixture a room; with it dropped, the next builder must give empty texts and
    // room 0 instead of reading an absent room.
    MainData::getInstall().currentRoomData.reset();
    EXPECT_EQ(parsed(SendTienlenSkipTurn::begin())["data"],
              parsed(R"({"game_code":"","currency_type":"","room_id":0})"));
}

TEST(PushNames, GameStepsFollowOneRule) {
    // A step name joins the game code, the currency and the step with underscores: tienlen, money
    // and start_game_session.
    EXPECT_EQ(ConfigRequestServer::TIENLEN_MONEY_START_GAME_SESSION, "tienlen_money_start_game_session");
    // The prefix here is phomSolo with its capital letter, and CustomMoney keeps its case too, so
    // the names cannot be lowercased as a whole.
    EXPECT_EQ(ConfigRequestServer::PHOMSL_CUSTOM_MONEY_CHANGE_GAME_SESSION, "phomSolo_CustomMoney_change_game_session");
    // gameStep gives the same name as the constant, so a name made from a game code matches a push
    // checked against the constant.
    EXPECT_EQ(ConfigRequestServer::gameStep("xocdia2", "CustomMoney", "start_game_session"),
              ConfigRequestServer::XOCDIA2_CUSTOM_MONEY_START_GAME_SESSION);
    // The two constants share one name, so the name of such a push does not tell which of the two
    // it is.
    EXPECT_EQ(ConfigRequestServer::PHOMSL_TEST_NOTIFY_MONEY_EAT_CARD, ConfigRequestServer::PHOM_NOTIFY_MONEY_EAT_CARD);
    // Request ids are texts, as in the callId of the envelopes above.
    EXPECT_EQ(ConfigRequest::REQUEST_ZADAZIR_GET_USER_INFO, "126");
}
