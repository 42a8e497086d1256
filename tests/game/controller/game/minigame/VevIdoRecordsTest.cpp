/*
 * Checks the parsers that turn the VevIdo server's texts and objects into history records, chat
 * lines, match numbers, dice and match state. Single readers return nothing for input they cannot
 * use, and the list readers skip such entries and keep the rest in order. The match reader is more
 * lenient: a bad field is left empty or zero, and the other fields are still read.
 */
#include "game/controller/game/minigame/VevIdoRecords.h"

#include <gtest/gtest.h>

using game::VevIdoMatch;
using game::VevIdoRecords;
using game::VevIdoSide;

TEST(VevIdoRecords, HistoryReadsTheSideFieldAndThreeFaces) {
    struct Case {
        eng::Json record;
        bool readable;
        VevIdoSide side;
        int sum;
    };
    // The format is a side, one bar and three faces from 1 to 6 in brackets, parted by single
    // spaces. A second bar, a double space or a fourth face makes the record unreadable.
    const std::vector<Case> cases = {
        {"SELECTION_XIU|[1 2 3]", true, VevIdoSide::Xiu, 6},
        {"SELECTION_TAI|[6 5 1]", true, VevIdoSide::Tai, 12},
        // The side is the server's word: anything but the exact Xỉu key is Tài, whatever the sum.
        {"selection_xiu|[1 1 1]", true, VevIdoSide::Tai, 3},
        {"|[2 4 4]", true, VevIdoSide::Tai, 10},
        {"SELECTION_XIU|[6 6 6]|more", false, VevIdoSide::Tai, 0},
        {"SELECTION_XIU|[1 2]", false, VevIdoSide::Tai, 0},
        {"SELECTION_XIU|[1 2 3 4]", false, VevIdoSide::Tai, 0},
        {"SELECTION_XIU|[1  2 3]", false, VevIdoSide::Tai, 0},
        {"SELECTION_XIU|[0 2 3]", false, VevIdoSide::Tai, 0},
        {"SELECTION_XIU|[1 7 3]", false, VevIdoSide::Tai, 0},
        {"SELECTION_XIU|[a b c]", false, VevIdoSide::Tai, 0},
        {"SELECTION_XIU", false, VevIdoSide::Tai, 0},
        {12, false, VevIdoSide::Tai, 0},
        {nullptr, false, VevIdoSide::Tai, 0},
    };
    for (const auto& c : cases) {
        auto read = VevIdoRecords::history(c.record);
        ASSERT_EQ(read.has_value(), c.readable) << c.record.dump();
        // The side and sum of an unreadable case only fill its row and are not compared.
        if (!read) continue;
        EXPECT_EQ(read->side, c.side) << c.record.dump();
        EXPECT_EQ(read->sum(), c.sum) << c.record.dump();
    }
    const eng::Json list = {"SELECTION_TAI|[6 5 1]", "broken", 7, "SELECTION_XIU|[1 1 2]"};
    const auto all = VevIdoRecords::historyList(list);
    ASSERT_EQ(all.size(), 2u);
    // The second record kept is the fourth of the list, as the broken text and the number 7 fall
    // out.
    EXPECT_EQ(all[1].dice, (std::array<int, 3>{1, 1, 2}));
}

TEST(VevIdoRecords, ChatKeepsTheTextBetweenTheFirstTwoBars) {
    // The part after the second bar is dropped, and markup inside the message is passed on as it
    // came, so whoever shows it has to deal with the tags.
    auto line = VevIdoRecords::chat(eng::Json("an|xin <b>chào</b>|bỏ đi"));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->name, "an");
    EXPECT_EQ(line->message, "xin <b>chào</b>");
    // A bar with nothing after it is an empty message, while a text without a bar is no chat line.
    EXPECT_EQ(VevIdoRecords::chat(eng::Json("an|")).value().message, "");
    EXPECT_FALSE(VevIdoRecords::chat(eng::Json("no bar at all")));
    EXPECT_FALSE(VevIdoRecords::chat(eng::Json::object()));
    EXPECT_EQ(VevIdoRecords::chatList(eng::Json{"a|1", 5, "b|2|x"}).size(), 2u);
}

TEST(VevIdoRecords, MatchNumbersDiceAndTheOwnBetShapes) {
    // The number is the third piece between underscores, so later pieces do not matter, and a
    // missing or empty third piece gives none.
    EXPECT_EQ(VevIdoRecords::matchNumber(eng::Json("vevido_money_1234")).value(), "1234");
    EXPECT_EQ(VevIdoRecords::matchNumber(eng::Json("a_b_77_x")).value(), "77");
    EXPECT_FALSE(VevIdoRecords::matchNumber(eng::Json("a_b")));
    EXPECT_FALSE(VevIdoRecords::matchNumber(eng::Json("a_b_")));
    EXPECT_FALSE(VevIdoRecords::matchNumber(eng::Json::array()));
    EXPECT_FALSE(VevIdoRecords::dice(eng::Json{1, 2}));
    EXPECT_FALSE(VevIdoRecords::dice(eng::Json{1, 2.5, 3}));
    // Dice in an array must be numbers; a digit in quotes is refused here, though history faces
    // are read from text.
    EXPECT_FALSE(VevIdoRecords::dice(eng::Json{1, "2", 3}));
    EXPECT_EQ(VevIdoRecords::dice(eng::Json{6, 6, 6}).value(), (std::array<int, 3>{6, 6, 6}));

    // Keyed by the player's own id first.
    auto keyed = VevIdoMatch::read(
        eng::Json{{"myBetInfo", {{"42", {{"SELECTION_XIU", 5000}}}, {"SELECTION_TAI", 99}}}, {"moneyOnTai", 7}}, 42);
    // Once the player's id, 42, is found, only the object under it counts, so the 99 for Tài
    // beside it is not taken as a bet.
    EXPECT_FALSE(keyed.myBetTai);
    EXPECT_EQ(keyed.myBetXiu.value(), 5000);
    EXPECT_EQ(keyed.moneyTai, 7);
    EXPECT_EQ(keyed.moneyXiu, 0);
    // Another player's key only: the flat shape, which holds neither side.
    auto other = VevIdoMatch::read(eng::Json{{"myBetInfo", {{"7", {{"SELECTION_TAI", 1}}}}}}, 42);
    EXPECT_FALSE(other.myBetTai || other.myBetXiu);
    auto flat = VevIdoMatch::read(eng::Json{{"myBetInfo", {{"SELECTION_TAI", 300}}}, {"phase", 3}}, 42);
    EXPECT_EQ(flat.myBetTai.value(), 300);
    // A phase that is not a text reads as empty.
    EXPECT_EQ(flat.phase, "");
    auto none =
        VevIdoMatch::read(eng::Json{{"vevidoHistory", "x"}, {"ChatHistory", {"a|b"}}, {"shakingResult", {1, 9, 1}}}, 1);
    // The three fields fail or succeed on their own: the history is no list, the chat is one, and
    // the die showing 9 spoils the whole shake.
    EXPECT_FALSE(none.history);
    EXPECT_TRUE(none.chat);
    EXPECT_FALSE(none.shakingResult);
}
