/*
 * Checks how room messages are read from JSON into typed values: the join reply, pushes about
 * players coming and leaving, and the status of a reply. Numbers may arrive as text, and members
 * of the wrong type read as empty or zero instead of failing. Reading a join reply also writes to
 * the shared MainData, so the tests start with a fakes::Run.
 */
#include "game/controller/playgame/RoomMessages.h"
#include "game/Fakes.h"
#include "game/model/MainData.h"

using namespace game;

TEST(RoomMessages, AJoinReplySeatsThePlayersAndKeepsTheRunningHand) {
    fakes::Run run;
    // Must be set before the reply is read, since the own entry among the players is found by this
    // id. The ids and amounts exceed 32 bits to catch narrowing.
    MainData::getInstall().player().player_id = 9000000000001;
    const eng::Json reply = eng::Json::parse(R"({"success": true, "callId": "72", "data": {
        "requirement": "5000000000", "owner_id": 7,
        "players": {"2": {"id": 9000000000001, "display_name": "<b>Lan</b>", "currency": {"money": 6000000000}},
                    "0": {"id": 7, "display_name": "Tư", "currency": {"test_money": 12}}},
        "session": {"matchId": "A1"}}})");
    const JoinReply join = JoinReply::read(reply);
    EXPECT_EQ(join.requirement, 5000000000);
    EXPECT_EQ(join.owner_id, 7);
    ASSERT_EQ(join.players.size(), 2u);
    EXPECT_EQ(join.players.at(9000000000001).money, 6000000000);
    EXPECT_EQ(join.players.at(9000000000001).display_name, "<b>Lan</b>"); // kept as text, escaped where shown
    // The key of the own entry, "2", is the seat, and reading the reply stores it in the shared
    // player.
    EXPECT_EQ(MainData::getInstall().player().localServer, 2);
    ASSERT_TRUE(join.session);
    EXPECT_EQ((*join.session)["matchId"], "A1");

    // An empty array in place of the players object gives no players, and a session that is text
    // counts as absent.
    const JoinReply bare = JoinReply::read(eng::Json::parse(R"({"data": {"players": [], "session": "none"}})"));
    EXPECT_TRUE(bare.players.empty());
    EXPECT_FALSE(bare.session);
}

TEST(RoomMessages, PushesAndRepliesReadTolerantly) {
    fakes::Run run;
    const NewPlayerJoin join =
        NewPlayerJoin::read(eng::Json::parse(R"({"player": {"id": "9000000000002", "currency": {}}, "index": "3"})"));
    EXPECT_EQ(join.player.id, 9000000000002);
    EXPECT_EQ(join.player.localServer, 3);
    EXPECT_EQ(PlayerLeave::read(eng::Json::parse(R"({"player": {"id": 9000000000002}})")).id, 9000000000002);
    // A player that is no object gives id 0.
    EXPECT_EQ(PlayerLeave::read(eng::Json::parse(R"({"player": 4})")).id, 0);

    // Without a success member the message is no reply, so there is no status at all, which
    // differs from a status that failed.
    EXPECT_FALSE(ReplyStatus::read(eng::Json::parse(R"({"method": "x", "data": {}})")));
    auto ok = ReplyStatus::read(eng::Json::parse(R"({"success": true, "callId": "31"})"));
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->success);
    EXPECT_EQ(ok->callId, "31");
    auto failed = ReplyStatus::read(eng::Json::parse(R"({"success": false, "callId": "32"})"));
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->success);
    EXPECT_EQ(failed->error, "");
    auto odd =
        ReplyStatus::read(eng::Json::parse(R"({"success": "yes", "callId": 31, "error": {"message": "err:x"}})"));
    // Only a real true counts as success, so the text "yes" does not. A numeric callId becomes
    // text and can be compared with the ids of other replies.
    EXPECT_FALSE(odd->success);
    EXPECT_EQ(odd->callId, "31");
    EXPECT_EQ(odd->error, "err:x");
}
