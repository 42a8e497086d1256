/*
 * Drives four small table widgets on a clock that the tests move by hand and checks what each one
 * shows at a given moment. Each test sets up a fakes::Run before it makes the widget, advances the
 * clock where an animation or countdown has to run, and reads text, position or visibility between
 * the steps. Much of the checking is about using one widget again: a countdown started anew, a
 * number set during another's rise, a card row whose dimming builds up over several calls.
 */
#include "game/Fakes.h"
#include "game/view/play/maubinh/MauBinhCardListView.h"
#include "game/view/play/maubinh/MauBinhCountDown.h"
#include "game/view/play/maubinh/MauBinhEffectChi.h"
#include "game/view/play/maubinh/MauBinhTitleSoChi.h"

#include <cmath>
#include <limits>

using namespace game;

namespace {
// The last five cards, from index 8, share the suit s and so form a flush. The aces stand at
// indices 2 and 8, one in the first three slots and one in that last row.
const std::vector<std::string> kFanCards = {"c 2", "d 3", "h a", "c 9", "d 9", "h k", "d 4",
                                            "h 2", "s a", "s 9", "s j", "s 4", "s k"};
} // namespace

TEST(MauBinhCountDown, ShowsTheSecondsLeftAndSaysWhenTheTimeIsUp) {
    fakes::Run run;
    auto ring = eng::make<MauBinhCountDown>();
    ring->setVisible(false);
    int completed = 0;
    eng::Owner owner;
    ring->addListener(owner, MauBinhCountDown::TIMER_COMPLETE, [&](const eng::Event&) { ++completed; });
    ring->starTime(55, 0);
    EXPECT_TRUE(ring->visible()) << "it shows itself";
    EXPECT_EQ(ring->text(), "") << "empty until the first tick";
    // The label rounds the time left up: 55 - 0.1 = 54.9 s reads 55s, and after 54.1 s the
    // remaining 0.9 s reads 1s.
    run.ctx.clock().advance(100);
    EXPECT_EQ(ring->text(), "55s");
    run.ctx.clock().advance(54'000);
    EXPECT_EQ(ring->text(), "1s");
    run.ctx.clock().advance(800);
    EXPECT_TRUE(ring->visible());
    ring->stopTimer();
    EXPECT_EQ(ring->text(), "1s") << "a stop leaves the last second";
    // This getter counts upwards: 0.1 + 54 + 0.8 = 54.9 seconds gone, held there by the stop.
    EXPECT_DOUBLE_EQ(ring->getCurrentTime(), 54.9);
    // The second argument is the time already gone, so 15 more seconds reach 55 exactly.
    ring->starTime(55, 40);
    EXPECT_NEAR(ring->ratio(), 40. / 55, 1e-6);
    run.ctx.clock().advance(15'000);
    EXPECT_FALSE(ring->visible());
    EXPECT_EQ(completed, 1);
    run.ctx.clock().advance(5'000);
    EXPECT_EQ(completed, 1) << "once";
    ring->starTime(55, 60);
    run.ctx.clock().advance(100);
    EXPECT_EQ(completed, 2) << "a start past the end ends at the first tick";
}

TEST(MauBinhCountDown, CountsFromAnyNumberOfSecondsThatAMessageGives) {
    struct Case {
        double seconds;
        const char* first;
    };
    // A huge finite value is held at a ceiling that still prints as whole seconds. Negative, NaN
    // and infinite values count as zero.
    for (const Case& c : {Case{1e300, "9000000000000000s"}, Case{-5, "0s"}, Case{std::nan(""), "0s"},
                          Case{std::numeric_limits<double>::infinity(), "0s"}}) {
        fakes::Run run;
        auto ring = eng::make<MauBinhCountDown>();
        ring->starTime(c.seconds, 0);
        run.ctx.clock().advance(100);
        EXPECT_EQ(ring->text(), c.first) << c.seconds;
    }
}

TEST(MauBinhEffectChi, WritesGainsLossesAndNothingThenRisesAndClears) {
    fakes::Run run;
    auto chi = eng::make<MauBinhEffectChi>();
    struct Case {
        bool money;
        std::int64_t n;
        const char* text;
        std::uint32_t colour;
    };
    // Minus five billion does not fit in 32 bits, so the amount has to stay 64 bits wide up to the
    // text.
    for (const Case& c : {Case{false, 3, "+3 Chi", 0x2FD35A}, Case{false, -2, "-2 Chi", 0xFF0033},
                          Case{false, 0, "0 Chi", 0xFFFFFF}, Case{true, 12'000, "+12.000", 0x2FD35A},
                          Case{true, -5'000'000'000, "-5.000.000.000", 0xFF0033}, Case{true, 0, "0", 0xFFFFFF}}) {
        if (c.money)
            chi->setMoney(c.n);
        else
            chi->setChi(c.n);
        EXPECT_EQ(chi->text(), c.text);
        EXPECT_EQ(chi->colour(), eng::Color::rgb(c.colour)) << c.text;
    }
    chi->setChi(1);
    run.ctx.clock().advance(600);
    EXPECT_LT(chi->textY(), -10);
    chi->setChi(2);
    EXPECT_EQ(chi->textY(), 0) << "a new number rises again from the top";
    run.ctx.clock().advance(600);
    // The first rise would be 1,200 ms old here and the second is 600. The next step shows a rise
    // over by 1,100 ms, so an end left over from the first would have blanked the text already.
    EXPECT_EQ(chi->text(), "+2 Chi") << "the first rise's end does not clear the second";
    run.ctx.clock().advance(500);
    EXPECT_EQ(chi->text(), "");
    EXPECT_FLOAT_EQ(chi->textY(), -MauBinhEffectChi::kRise);
    EXPECT_TRUE(chi->visible());
}

TEST(MauBinhCardListView, DimsWhatWasShownAndBrightensARowOrTheAces) {
    fakes::Run run;
    auto fan = eng::make<MauBinhCardListView>();
    std::vector<std::string> mine(13, "");
    std::copy(kFanCards.begin(), kFanCards.begin() + 3, mine.begin());
    fan->setCardId(mine);
    fan->showDark();
    for (int i = 0; i < 13; ++i) EXPECT_EQ(fan->dimmed(i), i < 3) << "backs stay as they are, slot " << i;
    fan->showBotCard({kFanCards.begin() + 8, kFanCards.end()});
    for (int i = 0; i < 13; ++i) EXPECT_EQ(fan->dimmed(i), i < 3) << i;
    EXPECT_EQ(fan->cards()[12]->getId(), "s k");
    EXPECT_EQ(fan->title().picture(), "PlayingMBTitleThung");
    EXPECT_TRUE(fan->title().visible());
    fan->showDark();
    fan->showAce();
    // The second showDark also dims slots 8 to 12, which hold cards by now. showAce then brightens
    // 2 and 8, so 0, 1 and 9 to 12 stay dim and the backs in 3 to 7 are untouched.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(fan->dimmed(i), !(i == 2 || i == 8) && (i < 3 || i >= 8)) << i;
    EXPECT_FALSE(fan->title().visible());
    fan->showWhiteWinType("no_such_type");
    EXPECT_TRUE(fan->title().visible());
    EXPECT_EQ(fan->title().picture(), "") << "an unknown type shows no picture";
    EXPECT_FALSE(fan->title().plateShown());
    fan->showSapHam(-3);
    EXPECT_EQ(fan->title().picture(), "PlayingMBTitleSapHam");
    fan->showSapLang(6);
    EXPECT_EQ(fan->title().picture(), "PlayingMBTitleBatSapLang");
    fan->resetCard();
    EXPECT_FALSE(fan->title().visible());
    for (int i = 0; i < 13; ++i) EXPECT_TRUE(fan->cards()[std::size_t(i)]->face().faceDown() && !fan->dimmed(i));
}

TEST(MauBinhTitleSoChi, ShowsOneStageAtATime) {
    fakes::Run run;
    auto banner = eng::make<MauBinhTitleSoChi>();
    EXPECT_EQ(banner->shown(), -1);
    banner->showSoChi2();
    banner->showSoAt();
    EXPECT_EQ(banner->shown(), 3);
    // Hiding one stage must leave another that is showing alone.
    banner->hideSoChi1();
    EXPECT_EQ(banner->shown(), 3);
    banner->hideAll();
    EXPECT_EQ(banner->shown(), -1);
}
