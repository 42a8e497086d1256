/*
 * Drives the bet tiles, the countdown ring, the overflow strip and the chip layer on their own,
 * with no table behind them. Each test holds a fakes::Run, makes its widget, calls it as the game
 * would and reads the result back through getters. Time moves only when a test calls
 * clock().advance, in milliseconds, so timed effects can be checked just before and just after
 * they end. The Run is declared first, so it outlives the widgets made after it.
 */
#include "engine/render/Texture.h"
#include "game/Fakes.h"
#include "game/controller/server/ClientToServer.h"
#include "game/view/GameAssets.h"
#include "game/view/play/xocdia/XocDiaAddMoneySend.h"
#include "game/view/play/xocdia/XocDiaButtonCuoc.h"
#include "game/view/play/xocdia/XocDiaButtonCuocChanLe.h"
#include "game/view/play/xocdia/XocDiaCountDown.h"
#include "game/view/play/xocdia/XocDiaListPlayerJointRoom.h"

using namespace game;

TEST(XocDiaDoorTile, ShowsShortAmountsAndLightsUp) {
    fakes::Run run;
    // Both tile kinds are driven through BetDoorTile, so the same text and light rules must hold
    // for either one.
    for (const eng::Ref<BetDoorTile>& tile : {eng::Ref<BetDoorTile>(eng::make<XocDiaButtonCuoc>()),
                                              eng::Ref<BetDoorTile>(eng::make<XocDiaButtonCuocChanLe>(3))}) {
        struct Case {
            std::int64_t money;
            const char* text;
        };
        // Thousands put the remainder behind the letter (1'500 is "1K5") while millions use a
        // point (2'500'000 is "2.5M"). Zero clears the text instead of showing "0".
        for (const Case& c : {Case{999, "999"}, Case{1'000, "1K"}, Case{1'500, "1K5"}, Case{2'000'000, "2M"},
                              Case{2'500'000, "2.5M"}, Case{0, ""}}) {
            tile->setAllMoney(c.money);
            EXPECT_EQ(tile->totalText(), c.text);
            EXPECT_EQ(tile->getAllMoney(), c.money);
        }
        tile->setAllMoney(7'000);
        tile->setPlayerMoney(5'000);
        EXPECT_EQ(tile->ownText(), "5K");
        EXPECT_EQ(tile->totalText(), "7K") << "the total keeps its own text";
        tile->setPlayerMoney(0);
        EXPECT_EQ(tile->ownText(), "");
        EXPECT_EQ(tile->getMeMoney(), 0);
        // Two active() calls are undone by one deactive(), so the light is a plain on/off state
        // and not a count.
        tile->active();
        tile->active();
        EXPECT_TRUE(tile->lit());
        tile->deactive();
        EXPECT_FALSE(tile->lit());
    }
}

TEST(XocDiaCountDown, ShowsItsCaptionAtOnceAndHidesWhenTheTimeIsUp) {
    fakes::Run run;
    auto ring = eng::make<XocDiaCountDown>();
    ring->starTime(20, "Đặt cửa");
    EXPECT_EQ(ring->caption(), "Đặt cửa");
    // 19'900 ms is one 100 ms step short of the 20 s, so a count that is off by one would already
    // hide the ring here.
    run.ctx.clock().advance(199 * 100);
    EXPECT_TRUE(ring->visible());
    run.ctx.clock().advance(100);
    EXPECT_FALSE(ring->visible()) << "200 ticks for 20 s";
}

TEST(XocDiaCountDown, APhaseNameWiderThanTheRingGetsAPlateAsWideCentredUnderIt) {
    fakes::Run run;
    // A texture without pixels is enough, since only its 84 by 84 size matters to the layout.
    const auto ringPicture =
        eng::make<eng::Texture>(eng::make<eng::TextureData>(nullptr, 0, 84, 84, false), eng::Rect{0, 0, 84, 84});
    GameAssets::getInstall().setLookup([&](std::string_view name) {
        return name.starts_with("XDCountDown") ? ringPicture : eng::Ref<eng::Texture>();
    });
    auto ring = eng::make<XocDiaCountDown>();
    // The first name comes again at the end, after wider ones, to prove that the plate shrinks
    // back and does not just grow.
    for (const char* name : {"Đặt cửa", "Nhà cái cân", "Trả thưởng", "Đặt cửa"}) {
        ring->starTime(5, name);
        const eng::NineSlice& plate = ring->plate();
        eng::Label& caption = ring->captionLabel();
        EXPECT_GE(plate.width(), 84) << name;
        // The ring's middle is 84 / 2 = 42, so a plate 100 wide has to start at -8.
        EXPECT_FLOAT_EQ(plate.x() + plate.width() / 2, 42) << name << ": centred under the ring";
        EXPECT_GT(plate.width(), caption.field().textWidth()) << name;
        EXPECT_FLOAT_EQ(caption.x(), plate.x()) << name;
        EXPECT_FLOAT_EQ(caption.width(), plate.width()) << name;
    }
    EXPECT_FLOAT_EQ(ring->plate().width(), 84) << "a short name keeps the ring's width";
    // The lookup sits in the shared GameAssets and refers to the local ringPicture, so it is taken
    // out before that picture goes out of scope.
    GameAssets::getInstall().setLookup({});
}

TEST(XocDiaOverflowStrip, FoldsAndOpensAndListsByIdOneAtATime) {
    fakes::Run run;
    auto strip = eng::make<XocDiaListPlayerJointRoom>();
    strip->setItem({4, "a"});
    strip->setItem({4, "b"});
    strip->setItem({5, ""});
    // Removal goes by id and ignores the text. Of the two entries with id 4 the older "a" goes,
    // which leaves "b" and the entry with id 5.
    strip->removeItem({4, ""});
    ASSERT_EQ(strip->entries().size(), 2u) << "two entries of one id go one call at a time";
    EXPECT_EQ(strip->entries()[0].text, "b");
    strip->removeItem({9, ""});
    EXPECT_EQ(strip->entries().size(), 2u);

    strip->toggle();
    EXPECT_FALSE(strip->ktUp());
    run.ctx.clock().advance(300);
    EXPECT_FLOAT_EQ(strip->content().y(), XocDiaListPlayerJointRoom::kFold);
    strip->toggle();
    // Two more taps follow after only 100 ms. The last one must decide where the content comes to
    // rest, whatever slide was begun before it.
    run.ctx.clock().advance(100);
    strip->toggle();
    strip->toggle();
    run.ctx.clock().advance(300);
    EXPECT_TRUE(strip->ktUp()) << "an even number of taps leaves it open";
    EXPECT_FLOAT_EQ(strip->content().y(), 0);
}

TEST(XocDiaChipLayer, StacksStandOrFlyBackAndAnAmountNamesItsChip) {
    fakes::Run run;
    auto layer = eng::make<XocDiaAddMoneySend>();
    layer->setStake(1'000);
    EXPECT_EQ(layer->pictureOf(5'000), "XDIconPhing2");
    EXPECT_EQ(layer->pictureOf(20'000), "XDIconPhing4");
    EXPECT_EQ(layer->pictureOf(2'000), "XDIconPhing1") << "two stakes are no chip of their own";
    // At a stake of 1'000 the amount is 130 stakes: 6 x 20 + 10, so seven chips inside a single
    // stack.
    layer->moneyReBuild(130'000, {10, 45});
    ASSERT_EQ(layer->numChildren(), 1);
    EXPECT_EQ(layer->childAt(0)->numChildren(), 7) << "six of 20 and one of 10";
    // The stack is added even when it has no chips, and its flight still has to end in its
    // removal.
    layer->moneyBack(500, {0, 0}, {100, 100});
    ASSERT_EQ(layer->numChildren(), 2);
    EXPECT_EQ(layer->childAt(1)->numChildren(), 0) << "half a stake draws no chip";
    run.ctx.clock().advance(300);
    EXPECT_EQ(layer->numChildren(), 1) << "the empty stack is gone after its flight";
    layer->begin("XDIconPhing3", {0, 0}, {40, 20});
    run.ctx.clock().advance(300);
    EXPECT_EQ(layer->childAt(1)->position(), (eng::Point{40, 20})) << "a chip that flew in stays";
    layer->clear();
    EXPECT_EQ(layer->numChildren(), 0);
}
