/*
 * Calls the HTTP services against a fake transport and a hand-moved clock, and checks both the
 * request that goes out and what its answer leaves behind. Each test creates its own fakes::Run,
 * names the events to record with hear, calls a service and then answers the pending request with
 * a status and a body. Results show up in two places: the recorded events with their data, and the
 * fields of the shared MainData. Where an event is checked, it is registered before the answer
 * arrives.
 */
#include "game/controller/http/ControllHttpServer.h"
#include "game/Fakes.h"
#include "game/model/MainData.h"
#include "game/model/Settings.h"

using game::ControllHttpServer;
using game::EventGame;
using game::MainData;

namespace {

// The query is cut off before the last slash is looked for, so a slash inside a parameter cannot
// be taken for part of the path. An address without a query passes whole, as substr accepts npos
// as a length.
std::string endpointOf(const platform::HttpRequest& r) {
    auto path = r.url.substr(0, r.url.find('?'));
    return path.substr(path.rfind('/') + 1);
}

} // namespace

TEST(ControllHttpServer, JackpotPollStartsTheClientOnceAndGoesOnWhateverTheAnswers) {
    fakes::Run run;
    run.hear(EventGame::GET_JACKPOT_COMPLETE);
    run.hear(EventGame::CHANG_JACKPOT_GAME);
    auto& http = ControllHttpServer::getInstall();
    http.getJackpotData();
    ASSERT_EQ(run.http.sent.size(), 1u);
    EXPECT_EQ(run.http.sent[0].url.substr(0, run.http.sent[0].url.find('?')), "http://127.0.0.1:2095/get_jackpot_data");
    run.http.answer(0, "", "refused"); // a failure does not stop the poll, nor start the client
    run.ctx.clock().advance(10000);
    ASSERT_EQ(run.http.sent.size(), 2u);
    run.http.answer(200, "not json");
    for (int i = 0; i < 3; ++i) {
        run.ctx.clock().advance(10000);
        // These values lie above the 32-bit range, so the later check for 5000000002 also proves
        // that the amount is read as 64 bits.
        run.http.answer(200, R"({"results":[{"gameCode":"slot2","code":"SLOT_JACKPOT_CODE_1000","value":)" +
                                 std::to_string(5000000000 + i) + "}]}");
    }
    EXPECT_EQ(run.count(EventGame::GET_JACKPOT_COMPLETE), 1);
    // Five answers but three events: the refused one and the one that is not JSON raise none.
    EXPECT_EQ(run.count(EventGame::CHANG_JACKPOT_GAME), 3);
    EXPECT_EQ(run.heard.front(), "get_jackpot_complete"); // before the first list is stored
    EXPECT_EQ(eng::JsonView(MainData::getInstall().objJackPot)["results"][0]["value"].i64(), 5000000002);
    EXPECT_EQ(run.heardData.back(), MainData::getInstall().objJackPot);
    http.getJackpotData(); // a second call restarts the period
    run.ctx.clock().advance(9999);
    // Five polls so far, plus the one the second call sends at once. At the full 10000 ms just one
    // more may follow; if the first timer were still running, it would fire at the same moment and
    // make it 8.
    EXPECT_EQ(run.http.sent.size(), 6u);
    run.ctx.clock().advance(1);
    EXPECT_EQ(run.http.sent.size(), 7u);
}

TEST(ControllHttpServer, RetriesOnlyWhereMarkedAndABoundedNumberOfTimes) {
    fakes::Run run;
    auto& http = ControllHttpServer::getInstall();
    auto banks = MainData::getInstall().objBankName;
    // This request is not marked for retry: one refusal ends it, and the bank names stored before
    // stay.
    http.getBanks();
    run.http.answer(0, "", "refused");
    EXPECT_EQ(run.http.sent.size(), 1u);
    EXPECT_EQ(MainData::getInstall().objBankName, banks);

    http.getSlotMoneyPerLine();
    // A retry goes out as soon as the refusal arrives, without the clock moving. The loop ends
    // when nothing is pending, and its bound of 5 keeps an endless retry from hanging the test.
    // The expected total is the one bank request plus kMaxAttempts, which counts the first send
    // too.
    for (int i = 0; i < 5 && !run.http.pending.empty(); ++i) run.http.answer(0, "", "refused");
    EXPECT_EQ(run.http.sent.size(), 1u + game::http::DocumentRequest::kMaxAttempts);
    http.getSlotMoneyPerLine();
    run.http.answer(0, "", "refused");
    run.http.answer(200, R"({"slot2":[100,1000]})");
    EXPECT_EQ(MainData::getInstall().objBetSlot, eng::Json::parse(R"({"slot2":[100,1000]})"));
}

TEST(ControllHttpServer, AnswersReachTheirListenersInTheirShapes) {
    fakes::Run run;
    for (auto t : {EventGame::GetShopItems, EventGame::VevidoGetInfo, EventGame::CHANGE_DATA_SCREEN,
                   EventGame::GetSellingAgencies})
        run.hear(t);
    auto& http = ControllHttpServer::getInstall();
    http.getShopItem();
    run.http.answer(200, R"([{"id":1}])");
    http.getVevIdoInfo();
    run.http.answer(200, R"({"round":3})");
    http.getResetPassword("lan");
    EXPECT_NE(run.http.sent.back().url.find("username=lan"), std::string::npos);
    run.http.answer(200, R"({"info":"mật khẩu mới 4821","sms":"RESET 4821","smsNumber":"8088"})");
    http.getSellerAgencies();
    run.http.answer(200, R"([{"username":"ag"}])");
    http.getListGame();
    run.http.answer(200, R"({"games":[{"game_code":"tienlen"}]})");
    ASSERT_EQ(run.heardData.size(), 5u);
    // A bare array is wrapped under "data" for the listener, while an object such as the round
    // info is passed on unchanged.
    EXPECT_EQ(run.heardData[0], eng::Json::parse(R"({"data":[{"id":1}]})"));
    EXPECT_EQ(run.heardData[1], eng::Json::parse(R"({"round":3})"));
    EXPECT_EQ(run.heardData[2]["type"], "148");
    EXPECT_EQ(run.heardData[2]["data"]["data"]["smsNumber"], "8088");
    EXPECT_EQ(run.heardData[3], eng::Json::parse(R"({"data":[{"username":"ag"}]})"));
    EXPECT_EQ(run.heardData[4], eng::Json::parse(R"({"type":"3","data":{}})"));
    EXPECT_EQ(MainData::getInstall().gameData.at(0).game_code, "tienlen");
    // The new password stands in both "info" and "sms" of the answer, and neither may reach a log
    // line.
    for (const auto& line : run.logLines) EXPECT_EQ(line.find("4821"), std::string::npos) << line;
}

TEST(ControllHttpServer, EventListBecomesRecordsInOrder) {
    fakes::Run run;
    run.hear(EventGame::CHANGE_DATA_SCREEN);
    ControllHttpServer::getInstall().getListEvent();
    run.http.answer(200, R"({"EventTops":[{"EventName":"T","Url":"http://x/t"}],
        "EventCPs":[{"EventName":"C","GameCode":"slotacp"}]})");
    const auto& events = MainData::getInstall().arrEvent;
    // EventCPs come first with type 0 and EventTops follow with type 2, although the answer lists
    // them the other way round.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].EventName, "C");
    EXPECT_EQ(events[0].type, 0);
    EXPECT_EQ(events[0].gameCode, "slotacp");
    EXPECT_EQ(events[0].url, "");
    EXPECT_EQ(events[1].type, 2);
    EXPECT_EQ(events[1].url, "http://x/t");
    EXPECT_EQ(run.heardData.back()["type"], "138");
}

TEST(ControllHttpServer, HostsPostsAndTheServicesThatSendNothing) {
    fakes::Run run;
    auto& settings = game::Settings::getInstall();
    settings.rateHost = "rates.local:81";
    settings.gameListHost = "lists.local:82";
    auto& http = ControllHttpServer::getInstall();
    http.getKMCardVT();
    EXPECT_TRUE(run.http.sent.empty());
    MainData::getInstall().player().player_id = 6000000000;
    http.getRateCardVT();
    http.getListGameFromServer();
    http.getEventLeaderBoard("EVENT_EARNING_MONEY");
    ASSERT_EQ(run.http.sent.size(), 3u);
    // rfind from position 0 tests for a prefix, which leaves the changing time value out of the
    // comparison. The id 6000000000 needs 64 bits.
    EXPECT_EQ(run.http.sent[0].url.rfind("http://rates.local:81/getRate?cache=no+cache&id=6000000000&time=", 0), 0u);
    EXPECT_EQ(run.http.sent[1].url.rfind("http://lists.local:82/listgame3.json?", 0), 0u);
    EXPECT_EQ(run.http.sent[2].method, "POST");
    EXPECT_EQ(endpointOf(run.http.sent[2]), "EventTopGetLeaderBoard");
    EXPECT_EQ(eng::Json::parse(run.http.sent[2].body)["eventName"], "EVENT_EARNING_MONEY");

    run.hear(EventGame::GetRateCardVTComplete);
    run.http.answer(200, R"({"error":1})");
    EXPECT_EQ(run.count(EventGame::GetRateCardVTComplete), 0);
    http.getSmsChargingMoneyRate();
    // Two earlier requests are still waiting; dropping them leaves the SMS rate request as the
    // only one to answer.
    run.http.pending.erase(run.http.pending.begin(), run.http.pending.begin() + 2);
    run.http.answer(200, R"({"SmsChargingMoneyRate":"0.5"})");
    EXPECT_EQ(MainData::getInstall().smsMoneyRate, 0.5);
}
