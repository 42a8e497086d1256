/*
 * Checks the client's text table, the filling of its numbered placeholders, and the lookups from
 * error keys and game codes to shown text. Each test opens a fakes::Run first, for a fresh context
 * and a recorded log, and calls setDataLanguage before it relies on a text, since getData gives an
 * empty one until then.
 */
#include "game/controller/ControllLanguage.h"
#include "game/Config/ConfigError.h"
#include "game/Config/ConfigNameGame.h"
#include "game/Fakes.h"
#include "game/model/MainData.h"

using game::ControllLanguage;

TEST(ControllLanguage, GivesTheTextsOfItsLanguage) {
    fakes::Run run;
    auto& texts = ControllLanguage::getInstall();
    EXPECT_EQ(texts.getData("9"), ""); // before setDataLanguage
    EXPECT_TRUE(run.logLines.empty());
    texts.setDataLanguage();
    EXPECT_EQ(texts.getData("9"), "Mất kết nối tới máy chủ.");
    EXPECT_EQ(texts.getData("78"), "1 <font color='#49EBFE'>VIZ</font> = {0} <font color='#FFE000'>XU</font>");
    EXPECT_EQ(texts.getData("0"), "");
    EXPECT_EQ(texts.getData("9999"), "");
    // A number that the table lacks is named in the log, as an error that fails a tour stop.
    EXPECT_EQ(run.logLines, (std::vector<std::string>{"error: no text 0", "error: no text 9999"}));
    for (int id = 1; id <= 78; ++id) EXPECT_NE(texts.getData(std::to_string(id)), "") << id;

    // A language without a table is accepted, but text 9 then comes back empty rather than in the
    // former language.
    game::MainData::getInstall().configLanguage = "en";
    texts.setDataLanguage();
    EXPECT_EQ(texts.getData("9"), "");
}

TEST(ControllLanguage, FillsPlaceholdersInOnePass) {
    fakes::Run run;
    auto& texts = ControllLanguage::getInstall();
    texts.setDataLanguage();
    EXPECT_EQ(
        ControllLanguage::fill(texts.getData("10"), {"10 phút"}),
        "Game sẽ bảo trì sau 10 phút. Bài thủ hãy rời game để tránh phát sinh lỗi. Vui lòng quay lại sau 5 phút.");
    // Four arguments fill {0} to {3}; {4} has none and stays as written.
    std::string four = ControllLanguage::fill(texts.getData("11"), {"a", "b", "c", "d"});
    EXPECT_NE(four.find("đến {4}"), std::string::npos);
    // An argument that holds a placeholder keeps it.
    EXPECT_EQ(ControllLanguage::fill(texts.getData("69"), {"{1}", "Phỏm", "{2}"}),
              "Chúc mừng người chơi - {1} - đã trúng Jackpot game Phỏm số tiền {2}");
    // Both {0} become a. {x} is no number and {01} is not read as 1, so they stay, as does the
    // lone brace; the spare b is ignored.
    EXPECT_EQ(ControllLanguage::fill("{0}{0}{x}{01}{", {"a", "b"}), "aa{x}{01}{");
    // In a markup text, outside text shows as written.
    EXPECT_EQ(texts.getMarkup("77").fill({"<b>1</b>"}).plainText(), "Bạn có:  <b>1</b> VIZ");
}

TEST(ControllLanguage, ErrorKeysAndGameNames) {
    fakes::Run run;
    ControllLanguage::getInstall().setDataLanguage();
    EXPECT_EQ(game::ConfigError::DataLanguage().size(), 45u);
    EXPECT_EQ(game::ConfigError::textFor("Not enough money"), "Không đủ tiền");
    // Keys match by exact case, and an unknown one gives nullopt, so a caller can tell it from an
    // empty text.
    EXPECT_EQ(game::ConfigError::textFor("not enough money"), std::nullopt);
    EXPECT_EQ(game::ConfigError::textFor("err:room_is_full"), "Phòng đầy");
    EXPECT_EQ(game::ConfigError::textFor("cant bet x2 last after action_add_bet"),
              "Không thể cược như ván trước sau khi đã đặt cược");
    struct Case {
        const char* code;
        const char* name;
    };
    // The last code has no name and gives an empty string, not the code itself.
    for (const Case& c : {Case{"slot2", "Hũ Đại Phát"}, Case{"slotxxx", "SlotX2"}, Case{"tienlenSolo", "Tiến Lên Solo"},
                          Case{"zuravo", "Zed Eza Cá"}, Case{"slotatx", "SLOT_ATX"}, Case{"vevido", ""}})
        EXPECT_EQ(game::ConfigNameGame::getNameGame(c.code), c.name) << c.code;
}
