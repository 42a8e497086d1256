/*
 * Checks the ranking and history dialogs of the slot games by pushing server answers and reading
 * the rows they produce. One answer carries two lists: the ranking reads last10BigWin and the
 * history reads myLast10. Each entry is a JSON string of its own, and the newest stands last in
 * the list but first on screen. A dialog has to be open before an answer is pushed, as the rows
 * are built in the open one.
 */
#include "game/ClientFixture.h"

#include "game/view/ControllScreenDialog.h"
#include "game/view/slotgame/slottop/SlotTambaHelp.h"
#include "game/view/slotgame/slottop/SlotTopPlayer.h"

using namespace game;

struct SlotTop : ::testing::Test {
    test::ClientFixture client;
    void SetUp() override {
        client.startLayers();
        client.login();
    }
    // The ranking and the history share one dialog name, so the type alone decides which of them
    // is shown; the result is null if no such dialog opened.
    SlotTopPlayer* open(int type) {
        ControllScreenDialog::getInstall().addSlotTop(type);
        client.pump(100);
        return dynamic_cast<SlotTopPlayer*>(ControllScreenDialog::getInstall().shown("slot_top"));
    }
    // One round as the server reports it: twenty lines played, the first three won, and winnings
    // of 1000 * i. The day runs from 1 to 9 as 1 + i % 9, so one digit after the zero is enough.
    // The tags in the name are there to be shown as plain text.
    static eng::Json round(int i, bool jackpot = false) {
        eng::Json isWin = eng::Json::object();
        for (int line = 0; line < 20; ++line) isWin[std::to_string(line)] = line < 3;
        return {{"startedTime", "2018-05-0" + std::to_string(1 + i % 9) + "T10:20:30+07:00"},
                {"username", "<b>p" + std::to_string(i) + "</b>"},
                {"moneyPerLine", 1000},
                {"mapPaylineIndexToIsWin", isWin},
                {"matchWonType", jackpot ? "MATCH_WON_TYPE_JACKPOT" : "MATCH_WON_TYPE_NORMAL"},
                {"sumWonMoney", 1000 * i}};
    }
};

TEST_F(SlotTop, TheRankingShowsTheServersBigWinsNewestFirst) {
    auto* top = open(SlotTopPlayer::TOP_SLOTHK);
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->waiting());
    ASSERT_EQ(top->rowCount(), 6); // the stand-in's six
    EXPECT_EQ(top->row(0).texts()[1], "ngocphung");

    auto* history = open(SlotTopPlayer::HISTORY_SLOTHK);
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->rowCount(), 0); // no round played yet: the header alone
    EXPECT_FALSE(history->waiting());
}

TEST_F(SlotTop, RowsShowAtMostTenAndReadEveryColumn) {
    auto* history = open(SlotTopPlayer::HISTORY_SLOTHK);
    eng::Json mine = eng::Json::array();
    for (int i = 0; i < 14; ++i) mine.push_back(round(i, i == 12).dump());
    // Entries are parsed one by one, so a broken one costs only its own row.
    mine[5] = "{not json";
    client.push({{"method", "SlotHistory"}, {"data", {{"last10BigWin", eng::Json::array()}, {"myLast10", mine}}}});
    ASSERT_EQ(history->rowCount(), 9); // positions 13 down to 4, less the broken one
    // Row 0 is round 13: day 1 + 13 % 9 = 5, twenty lines, 20 * 1000 = 20.000 staked, three lines
    // won and 13.000 paid. The T and the time offset are gone from the time.
    EXPECT_EQ(history->row(0).texts(),
              (std::vector<std::string>{"2018-05-05 10:20:30", "20", "20.000", "3", "13.000"}));
    EXPECT_TRUE(history->row(0).bandShown());
    EXPECT_FALSE(history->row(1).bandShown());
    EXPECT_EQ(history->row(1).texts()[3], ""); // the jackpot round shows its icon instead
    EXPECT_TRUE(history->row(1).jackpotShown());

    // Another game's answer does not reach this list; neither does one without its list.
    client.push({{"method", "SlotbongdaGetHistory"}, {"data", {{"myLast10", eng::Json::array()}}}});
    client.push({{"method", "SlotHistory"}, {"data", {{"last10BigWin", eng::Json::array()}}}});
    EXPECT_EQ(history->rowCount(), 9);
}

// The total is the stake times twenty lines, which leaves the 64-bit range for both stakes. It has
// to stop at the limit on the same side, since a wrapped product could show the wrong sign or a
// small number.
TEST_F(SlotTop, AStakeBeyondReasonStopsTheTotalAtTheLimit) {
    for (int type : {SlotTopPlayer::HISTORY_SLOTHK, SlotTopPlayer::HISTORY_ZEZUZAZI}) {
        auto* history = open(type);
        ASSERT_NE(history, nullptr);
        eng::Json mine = eng::Json::array();
        for (std::int64_t stake :
             {std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
            eng::Json entry = round(1);
            entry["moneyPerLine"] = stake;
            mine.push_back(entry.dump());
        }
        client.push({{"method", "SlotHistory"}, {"data", {{"last10BigWin", eng::Json::array()}, {"myLast10", mine}}}});
        ASSERT_EQ(history->rowCount(), 2);
        // The smallest stake was added last, so it counts as the newest and takes row 0.
        EXPECT_EQ(history->row(0).texts()[2], "-9.223.372.036.854.775.808");
        EXPECT_EQ(history->row(1).texts()[2], "9.223.372.036.854.775.807");
    }
}

// Markup in a name must come out as literal characters. The ranking also shows the date without
// the time, unlike the history.
TEST_F(SlotTop, NamesAreShownAsTyped) {
    auto* top = open(SlotTopPlayer::TOP_SLOTHK);
    eng::Json all = eng::Json::array({round(1).dump()});
    client.push({{"method", "SlotHistory"}, {"data", {{"last10BigWin", all}, {"myLast10", eng::Json::array()}}}});
    ASSERT_EQ(top->rowCount(), 1);
    EXPECT_EQ(top->row(0).texts()[1], "<b>p1</b>");
    EXPECT_EQ(top->row(0).texts()[0], "2018-05-02");
}

// One request serves both dialogs, because its answer holds both lists. The spelling of the game
// code key differs between games, "gamecode" for one and "game_code" for another, so it cannot be
// unified on the client alone.
TEST_F(SlotTop, TopAndHistoryOfOneGameSendTheSameRequest) {
    for (auto [a, b] : {std::pair{1, 3}, {2, 4}, {6, 7}, {8, 9}, {10, 11}, {12, 13}, {14, 15}})
        EXPECT_EQ(SlotTopPlayer::requestOf(a), SlotTopPlayer::requestOf(b)) << a;
    EXPECT_NE(SlotTopPlayer::requestOf(6).find("\"gamecode\":\"slot2\""), std::string::npos);
    EXPECT_NE(SlotTopPlayer::requestOf(8).find("\"game_code\":\"wheel2\""), std::string::npos);
}

// The width depends on the picture's name: the first two get 1050, the other two 1000.
TEST(SlotTambaHelp, WidthByPicture) {
    EXPECT_EQ(SlotTambaHelp::widthOf("DOVHelp"), 1050);
    EXPECT_EQ(SlotTambaHelp::widthOf("ZuzaveZarivHelp"), 1050);
    EXPECT_EQ(SlotTambaHelp::widthOf("ZUVUZHelp"), 1000);
    EXPECT_EQ(SlotTambaHelp::widthOf("SlotPokerHelp"), 1000);
}
