/*
 * Checks how a bonus result and a picked place become the five icons of the board. The picked
 * place shows the real multiplier, and the other four share the remaining multipliers at random,
 * each once. An empty choice picks a place at random, and a result outside the whole numbers 1 to
 * 5 gives no reveal.
 */
#include "game/controller/game/minigame/SlotBonusPick.h"

#include "engine/core/Context.h"

#include <gtest/gtest.h>

#include <set>

using game::SlotBonusPick;

namespace {
std::optional<SlotBonusPick::Reveal> reveal(const eng::Json& result, std::string_view chosen) {
    return SlotBonusPick::reveal(eng::JsonView(result), chosen);
}
} // namespace

TEST(SlotBonusPick, ThePlacePickedShowsTheResultAndTheOthersEachOtherMultiplierOnce) {
    eng::Context context;
    // The spread over the other places is random, so the rule is tried on many boards.
    for (int round = 0; round < 20; ++round) {
        auto shown = reveal(3, "dong_co");
        ASSERT_TRUE(shown);
        std::set<std::string> icons;
        for (const auto& s : *shown) {
            EXPECT_EQ(s.chosen, s.place == "dong_co");
            icons.insert(SlotBonusPick::icon(s));
        }
        // With result 3 the picked icon is plain CBQKDX3, while 1, 2, 4 and 5 carry a final t.
        EXPECT_EQ(icons, (std::set<std::string>{"CBQKDX3", "CBQKDX1t", "CBQKDX2t", "CBQKDX4t", "CBQKDX5t"}));
    }
    EXPECT_EQ(SlotBonusPick::litBackground("dong_co"), "ZUVUZChiDuong3");
    EXPECT_EQ(SlotBonusPick::litBackground("vuon_hoa"), "ZUVUZChiDuong5");
    EXPECT_EQ(SlotBonusPick::litBackground("elsewhere"), "");
}

TEST(SlotBonusPick, AnAutomaticPickRevealsARandomPlace) {
    eng::Context context;
    std::set<std::string_view> picked;
    // If the five places are equally likely, 60 rounds miss one of them less than once in 100,000
    // runs.
    for (int round = 0; round < 60; ++round) {
        auto shown = reveal("5", "");
        ASSERT_TRUE(shown);
        int chosen = 0;
        for (const auto& s : *shown)
            if (s.chosen) {
                ++chosen;
                picked.insert(s.place);
                EXPECT_EQ(s.multiplier, 5);
            }
        EXPECT_EQ(chosen, 1);
    }
    EXPECT_EQ(picked.size(), 5u);
}

TEST(SlotBonusPick, AResultNoBoardCanShowRevealsNothing) {
    eng::Context context;
    for (const eng::Json& bad : {eng::Json(), eng::Json(0), eng::Json(6), eng::Json(-1), eng::Json(2.5), eng::Json("x"),
                                 eng::Json::array({3}), eng::Json(true)})
        EXPECT_FALSE(reveal(bad, "loi_mon")) << bad.dump();
}
