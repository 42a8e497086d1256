/*
 * Checks that the method name of a session push splits into game code, currency and step, and that
 * building the name from these parts gives the same text again. Only the codes passed to parse are
 * accepted.
 */
#include "game/controller/playgame/SessionPush.h"

#include <gtest/gtest.h>

using namespace game;

TEST(SessionPush, ReadsTheGameTheCurrencyAndTheStep) {
    struct Case {
        const char* method;
        std::optional<SessionPush> push;
    };
    using enum SessionStep;
    // Splitting at underscores would not do, as test_money contains one itself. One code also
    // begins with the other, so tienlenSolo must not be taken for tienlen. An unknown currency, a
    // code not in the list or a single extra letter at the end gives nothing.
    for (const Case& c : {
             Case{"tienlen_money_change_game_session", SessionPush{"tienlen", "money", Change}},
             Case{"tienlenSolo_test_money_finish_game_session", SessionPush{"tienlenSolo", "test_money", Finish}},
             Case{"tienlen_CustomMoney_start_game_session", SessionPush{"tienlen", "CustomMoney", Start}},
             Case{"tienlen_test_money_about_to_start_game", SessionPush{"tienlen", "test_money", AboutToStart}},
             Case{"tienlen_money_change_game_sessions", std::nullopt},
             Case{"tienlen_gold_change_game_session", std::nullopt},
             Case{"phom_money_change_game_session", std::nullopt},
             Case{"tienlen_money", std::nullopt},
             Case{"", std::nullopt},
         }) {
        auto got = SessionPush::parse(c.method, {"tienlen", "tienlenSolo"});
        ASSERT_EQ(got.has_value(), c.push.has_value()) << c.method;
        // Both are empty here, so there are no parts to compare.
        if (!got) continue;
        EXPECT_EQ(got->gameCode, c.push->gameCode);
        EXPECT_EQ(got->currency, c.push->currency);
        EXPECT_EQ(got->step, c.push->step);
        EXPECT_EQ(SessionPush::name(got->gameCode, got->currency, got->step), c.method);
    }
}
