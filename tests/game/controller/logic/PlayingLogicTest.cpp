/*
 * Pins how amounts become text, how card identifiers turn into suits and ranks, and how the
 * random, list and text helpers treat ordinary and odd input. The functions are called on
 * PlayingLogic without an object, and the longer lists of cases run from tables whose failure
 * message names the case. The random test keeps an eng::Context in scope while it draws, and the
 * avatar test sets up a fakes::Run before it touches the shared MainData.
 */
#include "game/controller/logic/PlayingLogic.h"
#include "game/Fakes.h"
#include "game/model/MainData.h"

#include <numeric>
#include <set>

using game::PlayingLogic;

TEST(PlayingLogic, Format) {
    struct Case {
        double amount;
        const char* text;
    };
    // The cases fit rounding to one decimal first and then dropping that decimal: 2500.94 becomes
    // 2500.9 and shows 2.500, while 2500.96 becomes 2501.0 and shows 2.501. Rounding straight to a
    // whole number would already give 2.501 for 2500.94.
    for (const Case& c : {Case{0, "0"}, Case{5, "5"}, Case{999, "999"}, Case{1000, "1.000"}, Case{18000, "18.000"},
                          Case{100000, "100.000"}, Case{1500000, "1.500.000"}, Case{1000000000, "1.000.000.000"},
                          Case{-2500, "-2.500"}, Case{2500.5, "2.500"}, Case{2500.94, "2.500"}, Case{2500.96, "2.501"},
                          Case{-2500.96, "-2.501"}, Case{999.96, "1.000"}, Case{0.96, "1"},
                          // An amount that rounds to nothing is 0, not an empty text or a lone sign.
                          Case{0.5, "0"}, Case{-0.5, "0"}, Case{-0.94, "0"}})
        EXPECT_EQ(PlayingLogic::format(c.amount), c.text) << c.amount;
    // The third argument replaces the dot between groups of three digits and the fourth goes in
    // front of the number.
    EXPECT_EQ(PlayingLogic::format(2500.0, 1, ",", "$"), "$2,500");
}

TEST(PlayingLogic, FormatOfWholeAmountsIsExactFor64Bits) {
    // This is 2^53 + 1, the first whole number a double cannot hold; a detour through double would
    // end in 992.
    EXPECT_EQ(PlayingLogic::format(std::int64_t(9007199254740993)), "9.007.199.254.740.993");
    EXPECT_EQ(PlayingLogic::format(std::int64_t(5000000000)), "5.000.000.000"); // beyond 32 bits
    // The minimum has no positive counterpart in 64 bits, so dropping the sign by negating it in
    // the same type would overflow.
    EXPECT_EQ(PlayingLogic::format(std::numeric_limits<std::int64_t>::min()), "-9.223.372.036.854.775.808");
    EXPECT_EQ(PlayingLogic::format(0), "0");
}

TEST(PlayingLogic, ReduceMoney) {
    struct Case {
        double amount;
        const char* text;
    };
    // Amounts below 1000, negative ones included, stay as they are. Thousands put the remainder,
    // rounded to hundreds, behind the K: 1040 gives 0 and 1050 gives 1, but an exact 1000 has no
    // digit at all. Millions cut to one decimal instead of rounding, so 1999999 stays at 1.9M.
    for (const Case& c : {Case{999, "999"}, Case{999.5, "999.5"}, Case{-5000, "-5000"}, Case{1000, "1K"},
                          Case{1040, "1K0"}, Case{1050, "1K1"}, Case{2500, "2K5"}, Case{7500, "7K5"},
                          Case{15000, "15K"}, Case{150000, "150K"}, Case{1000000, "1M"}, Case{1500000, "1.5M"},
                          Case{1999999, "1.9M"}, Case{2000000, "2M"}, Case{1000000000, "1000M"},
                          // Remainders of 950 to 999 carry into the thousands.
                          Case{1960, "2K"}, Case{1949, "1K9"}, Case{999960, "1M"}})
        EXPECT_EQ(PlayingLogic::reduceMoney(c.amount), c.text) << c.amount;
    // There is no unit above M, and the amount does not fit in 32 bits.
    EXPECT_EQ(PlayingLogic::reduceMoney(std::int64_t(6000000000)), "6000M");
}

TEST(PlayingLogic, CardIdentifiers) {
    for (const char* id : {"Ts", "tS", "TS"}) EXPECT_EQ(PlayingLogic::genLinkTexture(id), "s 10");
    EXPECT_EQ(PlayingLogic::genLinkTexture("Ah"), "h a");
    EXPECT_EQ(PlayingLogic::genLinkTexture("A"), ""); // too short: checked, not read past its end
    struct Case {
        game::CardValue got, want;
    };
    // Suits count s 0, c 1, d 2, h 3. The value of a card depends on the game: an ace is 14 in the
    // plain conversion and 1 for Phom, and a 2 is 15 for TLMN. Unreadable text gives {0, 0}; as
    // suit 0 is also spades, only the value 0 tells a failure. The plain conversion wants lower
    // case, while the Phom one takes either.
    for (const Case& c : {
             Case{PlayingLogic::convertTypeCard("h a"), {3, 14}},
             Case{PlayingLogic::convertTypeCard("c 10"), {1, 10}},
             Case{PlayingLogic::convertTypeCard("H A"), {0, 0}},
             Case{PlayingLogic::convertTypeCard(""), {0, 0}},
             Case{PlayingLogic::convertTypeCardTLMN("s 2"), {0, 15}},
             Case{PlayingLogic::convertTypeCardTLMN("s 3"), {0, 3}},
             Case{PlayingLogic::convertTypeCardTLMN("d k"), {2, 13}},
             Case{PlayingLogic::convertTypeCardPhom("Ac"), {1, 1}},
             Case{PlayingLogic::convertTypeCardPhom("kd"), {2, 13}},
             Case{PlayingLogic::convertTypeCardPhom("Th"), {3, 10}},
             Case{PlayingLogic::convertTypeCardPhom("x"), {0, 0}},
         })
        EXPECT_EQ(c.got, c.want) << c.want.suit << "/" << c.want.value;
    EXPECT_EQ(PlayingLogic::convertTypeCardMauBinh("d 10"), (game::CardRank{2, 10}));
    EXPECT_EQ(PlayingLogic::convertIdCardDragonTiger("T", "h"), "h 10");
    EXPECT_EQ(PlayingLogic::convertIdCardDragonTiger("A", "s"), "s a");
    // An unknown rank leaves its part empty, but the suit and the space remain.
    EXPECT_EQ(PlayingLogic::convertIdCardDragonTiger("Z", "c"), "c ");
}

TEST(PlayingLogic, RandomDrawsAndShuffles) {
    eng::Context ctx;
    EXPECT_EQ(PlayingLogic::randomNumber(5, 5), 5);
    std::set<std::int64_t> seen;
    // Both bounds can be drawn. If the five values are equally likely, the chance that 500 draws
    // miss one is about 5 × 0.8^500, far below anything a run will meet.
    for (int i = 0; i < 500; ++i) seen.insert(PlayingLogic::randomNumber(0, 4));
    EXPECT_EQ(seen, (std::set<std::int64_t>{0, 1, 2, 3, 4}));

    EXPECT_TRUE(PlayingLogic::shuffleArray(std::vector<int>{}).empty());
    std::vector<int> in(20);
    std::iota(in.begin(), in.end(), 0);
    auto out = PlayingLogic::shuffleArray(in);
    // A shuffle may by chance return the same order, but with 20 elements that is one case in 20!,
    // about 2.4e18. Sorting afterwards shows that no element was lost or doubled.
    EXPECT_NE(out, in);
    std::sort(out.begin(), out.end());
    EXPECT_EQ(out, in);

    // Both ends belong to the sequence and each number comes once; the sort takes out the random
    // order.
    auto seq = PlayingLogic::getRandomNumberSequence(3, 9);
    std::sort(seq.begin(), seq.end());
    EXPECT_EQ(seq, (std::vector<std::int64_t>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(PlayingLogic::getRandomNumberSequence(4, 4), (std::vector<std::int64_t>{4}));
    EXPECT_THROW(PlayingLogic::getRandomNumberSequence(5, 4), std::invalid_argument);
}

TEST(PlayingLogic, TextAndListUtilities) {
    EXPECT_EQ(PlayingLogic::firstLetterUpperCase(""), "");
    // Vietnamese letters take several bytes in UTF-8, so upper-casing single bytes would miss
    // them. The double space has to survive, which splitting into words and joining again could
    // lose.
    EXPECT_EQ(PlayingLogic::firstLetterUpperCase("đua top  ưu đãi ơn"), "Đua Top  Ưu Đãi Ơn");
    EXPECT_EQ(PlayingLogic::firstLetterUpperCase("ấn ếch"), "Ấn Ếch");
    EXPECT_EQ(PlayingLogic::getCurrentAvatarByUrl("avatar12.png"), "12");
    // Only the first "avatar" and the first ".png" go, which leaves the second "avatar" with its
    // dot.
    EXPECT_EQ(PlayingLogic::getCurrentAvatarByUrl("avatar.png.avatar"), ".avatar");

    // True means that each element of the first list occurs in the second. Length and repeats do
    // not count, the order of the arguments does, and an empty first list passes.
    EXPECT_TRUE(PlayingLogic::compareTwoArrayNumber(std::vector<int>{1, 1}, std::vector<int>{1}));
    EXPECT_TRUE(PlayingLogic::compareTwoArrayNumber(std::vector<int>{}, std::vector<int>{}));
    EXPECT_FALSE(PlayingLogic::compareTwoArrayNumber(std::vector<int>{1, 2}, std::vector<int>{2, 3}));
    eng::Json a = eng::Json::parse("[1, 3]"), b = eng::Json::parse(R"([3, 2, 1])"), c = eng::Json::parse(R"(["1"])");
    EXPECT_TRUE(PlayingLogic::compareTwoArrayNumber(a, b));
    EXPECT_FALSE(PlayingLogic::compareTwoArrayNumber(c, b)); // strict: "1" is not 1

    EXPECT_EQ(PlayingLogic::objectLength(eng::Json::parse(R"({"a":1,"b":null})")), 2u);
    // In an array null entries are not counted, whereas an object counts a key even if its value
    // is null.
    EXPECT_EQ(PlayingLogic::objectLength(eng::Json::parse("[1,null,3]")), 2u);
    EXPECT_EQ(PlayingLogic::objectLength(eng::Json()), 0u);
    EXPECT_EQ(PlayingLogic::kc2Point({0, 0}, {3, 4}), 5);
    // Only some entities are replaced: accented letters keep their case, &rsquo; &ndash; and
    // &permil; turn into plain ASCII signs, and &amp; stays as written.
    EXPECT_EQ(PlayingLogic::formatHtmlText("Gi&aacute;i th&Atilde; &ecirc;m &rsquo;x&ndash;5&permil; &amp;"),
              "Giái thÃ êm 'x-5% &amp;");
}

TEST(PlayingLogic, CurrentAvatarReadsThePlayer) {
    fakes::Run run;
    // getCurrentAvatar takes no argument and reads this shared player, so the address must be set
    // before the call.
    game::MainData::getInstall().player().avatar_url = "avatar3.png";
    EXPECT_EQ(PlayingLogic::getCurrentAvatar(), "3");
}
