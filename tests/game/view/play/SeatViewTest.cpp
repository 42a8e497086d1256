/*
 * Checks the seat views of several card games outside any table: scale, name plate, money, badges,
 * leave mark and card slots. The fixture sets the own player's id and the room's currency in
 * MainData, which the views consult when setData gives them a player. Views are reused from one
 * player to the next, since a seat has to undo what the former one set. Marks and badges are
 * driven by their own calls and a hand-moved clock.
 */
#include "engine/render/Texture.h"
#include "game/Fakes.h"
#include "game/model/MainData.h"
#include "game/view/GameAssets.h"
#include "game/view/play/MauBinhPlayerView.h"
#include "game/view/play/PhomPlayerView.h"
#include "game/view/play/PlayerView.h"
#include "game/view/play/tlmn/TLMNLoseTitle.h"
#include "game/view/play/tlmn/TLMNPlayerView.h"
#include "game/view/play/tlmn/TLMNWinTitle.h"

using namespace game;

struct Seats : ::testing::Test {
    fakes::Run run;
    Seats() {
        auto& data = MainData::getInstall();
        data.player().player_id = 9000000000001;
        // The room plays for test_money. seated() gives each player 1 in money and six billion in
        // test_money, so a view that reads the wrong balance shows at once.
        data.currentRoomData = RoomData{.currency_type = "test_money", .game_code = "tienlen"};
    }
    static PlayerRoom seated(std::int64_t id, int local) {
        PlayerRoom r;
        r.id = id;
        r.display_name = "<b>Lan</b>";
        r.money = 1;
        r.test_money = 6000000000;
        r.local = local;
        return r;
    }
};

TEST_F(Seats, TheOwnSeatIsLargerAndEverySeatShowsTheRoomsCurrency) {
    struct Case {
        eng::Ref<PlayerView> view;
        float ownScale;
        eng::Point ownPlate, otherPlate;
    };
    for (Case& c : std::vector<Case>{{eng::make<PlayerView>(), 1.2f, {92, 20}, {-38, 80}},
                                     {eng::make<PhomPlayerView>(), 1.2f, {-160, 40}, {-38, 84}},
                                     {eng::make<MauBinhPlayerView>(), 1.2f, {-30, 100}, {-38, 84}},
                                     {eng::make<TLMNPlayerView>(), 1.2f, {-30, 100}, {-38, 84}}}) {
        c.view->setData(seated(9000000000001, 0));
        EXPECT_FLOAT_EQ(c.view->plContent->scaleX(), c.ownScale);
        EXPECT_EQ(c.view->plName->position(), c.ownPlate);
        EXPECT_EQ(c.view->plName->money(), "6.000.000.000");
        EXPECT_EQ(c.view->plName->userName(), "<b>Lan</b>") << "a name is shown as text";
        // The same view goes from the own player to another, so scale and plate have to be set
        // back and not merely left as they were. Player 7 is at local position 1 here.
        c.view->setData(seated(7, 1));
        EXPECT_FLOAT_EQ(c.view->plContent->scaleX(), 1);
        EXPECT_EQ(c.view->plName->position(), c.otherPlate);
    }
}

TEST_F(Seats, TheBadgeRisesAndHidesAndTheLeaveMarkStaysUntilWithdrawn) {
    auto view = eng::make<PlayerView>();
    for (auto [amount, text] : {std::pair{2500, "+2.500"}, std::pair{-2500, "-2.500"}, std::pair{0, "0"}}) {
        view->setMoneyWin(amount);
        EXPECT_EQ(view->plContent->badge().text(), text);
    }
    EXPECT_TRUE(view->plContent->badge().visible());
    run.ctx.clock().advance(1'000);
    // The amount is set again 1,000 ms into the first rise. 2,400 ms later the first would be
    // 3,400 ms old and long over, so the badge is still there only if its time started anew; it
    // hides by 2,600 ms.
    view->setMoneyWin(100);
    run.ctx.clock().advance(2'400);
    EXPECT_TRUE(view->plContent->badge().visible()) << "a new amount starts the rise over";
    run.ctx.clock().advance(200);
    EXPECT_FALSE(view->plContent->badge().visible());

    view->showLeave();
    view->setData(seated(7, 1));
    // Neither new seat data nor hideAll may take the leave mark away; that is left to hideLeave.
    view->hideAll();
    EXPECT_TRUE(view->plContent->leaveShown());
    view->hideLeave();
    EXPECT_FALSE(view->plContent->leaveShown());
}

TEST_F(Seats, TheLeaveMarkAndBadgeStayOnTheTableAndAPlateBesideThePictureStaysWhole) {
    // Pictures of their drawn sizes, so that the marks take their room.
    auto picture = [](int w, int h) {
        return eng::make<eng::Texture>(eng::make<eng::TextureData>(nullptr, 0, w, h, false),
                                       eng::Rect{0, 0, float(w), float(h)});
    };
    const auto leave = picture(34, 34), plate = picture(162, 62);
    // The lookup sits in a shared object and captures the two local textures by reference. It
    // therefore has to be cleared before this test ends, which its last line does. Names it does
    // not know give an empty reference.
    GameAssets::getInstall().setLookup([&](std::string_view name) {
        return name.starts_with("PlayingPlayerLeave") ? leave
               : name.starts_with("PlayingBgName")    ? plate
                                                      : eng::Ref<eng::Texture>();
    });
    struct Case {
        eng::Ref<PlayerView> view;
        float x; // the seat point
        bool own, plateOverPicture;
    };
    eng::Node table;
    for (Case& c : std::vector<Case>{{eng::make<PlayerView>(), 10, true, false}, // Xóc Đĩa's own seat
                                     {eng::make<PlayerView>(), 50, false, false},
                                     {eng::make<PhomPlayerView>(), 165, true, true}, // the plate beside
                                     {eng::make<PhomPlayerView>(), 62, false, false},
                                     {eng::make<MauBinhPlayerView>(), 50, true, false}}) { // the plate under
        table.addChild(eng::Ref<eng::Node>(c.view));
        c.view->setPosition(c.x, 300);
        // Setting the same data twice must give the same child order as once, so a plate that
        // merely swapped places at each call would fail below. Position 0 is used for player 7
        // too, so the id decides which seat is the own one.
        for (int twice = 0; twice < 2; ++twice) c.view->setData(seated(c.own ? 9000000000001 : 7, 0));
        c.view->showLeave();
        c.view->setMoneyWin(-5000);
        const eng::Rect mark = c.view->plContent->leaveIcon().boundsIn(&table),
                        badge = c.view->plContent->badge().boundsIn(&table);
        // The seats stand near the left edge of the table, where the mark and badge could reach
        // past x = 0. The small tolerance allows for float rounding.
        EXPECT_GE(mark.x, -1e-3f) << "seat at " << c.x;
        EXPECT_LT(mark.x, c.x) << "the mark still lies on the picture's edge";
        EXPECT_GE(badge.x, -1e-3f) << "seat at " << c.x;
        // Children later in the list are drawn over earlier ones, so the higher index is the one
        // on top.
        const bool over = c.view->childIndex(c.view->plName.get()) > c.view->childIndex(c.view->plContent.get());
        EXPECT_EQ(over, c.plateOverPicture) << "seat at " << c.x;
    }
    auto phom = eng::make<PhomPlayerView>();
    phom->setData(seated(9000000000001, 0));
    phom->setData(seated(7, 0));
    EXPECT_LT(phom->childIndex(phom->plName.get()), phom->childIndex(phom->plContent.get()))
        << "another player's plate goes back under the picture";
    GameAssets::getInstall().setLookup({});
}

TEST_F(Seats, TheTienLenSeatCountsCardsOnItsSide) {
    auto view = eng::make<TLMNPlayerView>();
    view->setData(seated(7, 3));
    view->setTotalCard(5);
    EXPECT_EQ(view->badge().text(), "5");
    // The badge's side follows the local position: x is -60 at position 3 and 90 at position 1, as
    // the end of this test shows.
    EXPECT_EQ(view->badge().position(), (eng::Point{-60, -25}));
    EXPECT_TRUE(view->slot(12).visible());
    view->setTotalCard(0);
    EXPECT_FALSE(view->badge().visible());
    // A count of zero hides the badge alone; the card slots stay as they are.
    EXPECT_TRUE(view->slot(12).visible());
    view->showCardByIndex(4, "h a");
    // Called without a card id, this turns the slot's card face down again.
    view->showCardByIndex(4);
    EXPECT_TRUE(view->slot(4).face().faceDown());
    // Slots run from 0 to 12, and an index past the end has to be ignored.
    view->showCardByIndex(13, "h a"); // no such slot
    view->setData(seated(8, 1));
    EXPECT_FALSE(view->slot(12).visible());
    view->setTotalCard(2);
    EXPECT_TRUE(view->slot(0).visible());
    EXPECT_EQ(view->badge().position(), (eng::Point{90, -25}));
}

TEST_F(Seats, BannersAndTitlesShowEachKindOnce) {
    using enum TLMNLoseBanner;
    auto banner = eng::make<TLMNLoseTitle>();
    // Two cards of value 2 give one banner, so three entries show two kinds.
    banner->setTitle({"s_2", "h_2", "qua_cards"});
    EXPECT_EQ(banner->shown(), (std::vector<TLMNLoseBanner>{Two, FourOfAKind}));
    banner->setTitle({});
    EXPECT_TRUE(banner->shown().empty());
    banner->setCong();
    // setCong puts up its banner without any list of cards.
    EXPECT_EQ(banner->shown(), (std::vector<TLMNLoseBanner>{NoPlay}));
    auto title = eng::make<TLMNWinTitle>();
    // A type with no title of its own leaves the text empty.
    title->setTypeWin("unknown");
    EXPECT_EQ(title->text(), "");
}
