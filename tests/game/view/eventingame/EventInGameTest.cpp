/*
 * Checks the event list, the ranking and the picture screen against events placed in the shared
 * game data and replies fed in by hand. The event dialog reads its list from that data and chooses
 * the first event after a short delay, so the pump times decide which state a test sees. The
 * ranking and the picture each send a request on opening; refusing it leaves the screen blank, and
 * a later reply with a chosen call id then supplies known rows or counts. Two tests run without a
 * login, where joining leads to the login screen and the ranking comes over HTTP.
 */
#include "game/view/CashierFixture.h"

#include "engine/display/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "game/controller/ControllLanguage.h"
#include "game/model/MainData.h"
#include "game/view/eventingame/DialogEventInGame.h"
#include "game/view/eventingame/EventInGameTop.h"
#include "game/view/eventingame/EventInGameTranh.h"

#include <gtest/gtest.h>

namespace {

using game::DialogEventInGame;

game::DataEvent makeEvent(int type, std::string name, std::string code, std::string description = "d") {
    game::DataEvent e;
    e.type = type;
    // The right-hand assignment runs first: EventDisplayName takes over the moved string and
    // EventName copies it from there, so both hold the name.
    e.EventName = e.EventDisplayName = std::move(name);
    e.gameCode = std::move(code);
    e.Description = std::move(description);
    return e;
}

std::string eventText(const char* id) { return game::ControllLanguage::getInstall().getData(id); }

// Null means either that nothing of this kind is shown or that the screen has another type.
template <class T>
T* shown(std::string_view kind) {
    return dynamic_cast<T*>(game::ControllScreenDialog::getInstall().shown(kind));
}

struct EventsFixture : test::CashierFixture {
    DialogEventInGame* open(std::vector<game::DataEvent> list) {
        // The list has to be in place before the dialog is added, since the dialog fills itself
        // from it.
        game::MainData::getInstall().arrEvent = std::move(list);
        game::ControllScreenDialog::getInstall().addEventInGame();
        // Stays well under the tenth of a second after which the first event is chosen, so a test
        // can still see the dialog with nothing chosen.
        client.pump(20);
        return shown<DialogEventInGame>("su_kien");
    }
};

TEST_F(EventsFixture, ListsTheEventsAndShowsEachKindWithItsButtons) {
    auto* d = open({makeEvent(2, "đua top", "phom", "<b>Top</b>"), makeEvent(1, "plain", "null"),
                    makeEvent(1, "EVENT_CHARGING_MONEY", ""), makeEvent(0, "tranh", "")});
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->list().numChildren(), 4);
    // The toggle capitalises each word, the Vietnamese đ included, while EventName keeps its
    // spelling.
    EXPECT_EQ(d->item(0)->label().text(), "Đua Top");
    EXPECT_EQ(d->list().childAt(0), d->item(0));
    // Nothing is chosen until a tenth of a second has gone.
    EXPECT_EQ(d->info().event().EventName, "");
    client.pump(150);
    EXPECT_EQ(d->info().event().EventName, "đua top");
    EXPECT_EQ(d->info().description().text(), "Top") << "the description keeps its markup";
    ASSERT_NE(d->info().topButton(), nullptr);
    EXPECT_NE(d->info().joinButton(), nullptr);

    struct Case {
        int index;
        bool top, join;
    };
    // A game code of "null", written as text, counts as no game, so event 1 cannot be joined.
    // Event 2 has no code either but can be joined because of its name, and event 3, of type 0,
    // offers only the top button.
    for (auto c : {Case{1, false, false}, Case{2, false, true}, Case{3, true, false}}) {
        d->item(c.index)->setSelected(true);
        client.pump();
        EXPECT_EQ(d->selectIndex(), c.index);
        EXPECT_EQ(d->info().topButton() != nullptr, c.top) << c.index;
        EXPECT_EQ(d->info().joinButton() != nullptr, c.join) << c.index;
    }

    // A new list replaces the toggles and chooses its first event a tenth of a second later.
    game::MainData::getInstall().setArrEvent({makeEvent(1, "new", "phom")});
    client.pump(150);
    ASSERT_EQ(d->list().numChildren(), 1);
    EXPECT_EQ(d->info().event().EventName, "new");
}

TEST_F(EventsFixture, AnEmptyListSaysSoAndClosesOnceHalfASecondLater) {
    auto* d = open({});
    ASSERT_NE(d, nullptr);
    EXPECT_NE(client.toast().find(eventText("29")), std::string::npos);
    // 20 + 300 is 320 ms, short of the half second; the next 300 make 620 and pass it.
    client.pump(300);
    EXPECT_NE(shown<DialogEventInGame>("su_kien"), nullptr);
    client.pump(300);
    EXPECT_EQ(shown<DialogEventInGame>("su_kien"), nullptr);

    // Closed by hand before the half second, it is not closed again: a new one stays.
    d = open({});
    d->dispatch(game::BaseScreen::CLOSE);
    // The second dialog gets an event, so it has no reason to close by itself. If it vanished
    // within the 700 ms, the closing timer of the first one would have outlived its dialog and hit
    // the new one.
    game::MainData::getInstall().arrEvent = {makeEvent(1, "x", "phom")};
    game::ControllScreenDialog::getInstall().addEventInGame();
    client.pump(700);
    EXPECT_NE(shown<DialogEventInGame>("su_kien"), nullptr);
}

TEST_F(EventsFixture, JoiningTheTopUpEventOpensTheTopUpAndCloses) {
    // The code "null" names no game, so the event's name alone must lead to the top-up.
    auto* d = open({makeEvent(1, "EVENT_CHARGING_MONEY", "null")});
    client.pump(150);
    ASSERT_NE(d->info().joinButton(), nullptr);
    press(*d->info().joinButton());
    client.pump();
    EXPECT_EQ(shown<DialogEventInGame>("su_kien"), nullptr);
    EXPECT_NE(game::ControllScreenDialog::getInstall().shown("cua_hang"), nullptr);
}

TEST(EventsLoggedOut, JoinAndPictureAskForALoginAndRememberWhereToGo) {
    test::EntryFixture client;
    auto& data = game::MainData::getInstall();
    for (auto [event, after] :
         {std::pair{makeEvent(1, "g", "phom"), "phom"}, std::pair{makeEvent(0, "p", ""), "dialog_tranh"}}) {
        // Screens and the remembered destination are shared state that outlasts a round, so both
        // are cleared before the next event.
        game::ControllScreenDialog::getInstall().removeAll();
        data.nameScreenAfterLogin.clear();
        data.arrEvent = {event};
        game::ControllScreenDialog::getInstall().addEventInGame();
        client.pump(150);
        auto* d = shown<DialogEventInGame>("su_kien");
        ASSERT_NE(d, nullptr);
        // A type 0 event reaches its picture through the top button. The remembered destination is
        // then the picture screen's kind, whereas joining remembers the game code.
        auto* button = event.type == 0 ? d->info().topButton() : d->info().joinButton();
        ASSERT_NE(button, nullptr);
        button->dispatch(eng::events::TRIGGERED);
        client.pump();
        EXPECT_NE(game::ControllScreenDialog::getInstall().shown("login"), nullptr) << after;
        EXPECT_EQ(data.nameScreenAfterLogin, after);
        EXPECT_EQ(shown<DialogEventInGame>("su_kien") != nullptr, event.type == 0) << "only joining closes it";
    }
}

struct TopFixture : test::CashierFixture {
    game::EventInGameTop* open() {
        game::ControllScreenDialog::getInstall().addEventTop(makeEvent(2, "EVENT_X", "phom"));
        client.pump();
        return shown<game::EventInGameTop>("event_top");
    }
};

TEST_F(TopFixture, FillsTheRowsThenAsksOnceForTheOwnPlace) {
    auto* top = open();
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(sent("EventTopGetLeaderBoard").size(), 1u);
    EXPECT_EQ(eng::JsonView(sent("EventTopGetLeaderBoard")[0])["eventName"].str(), "EVENT_X");
    const int before = top->list().numChildren(); // the stand-in knows no such event
    EXPECT_EQ(before, 0);
    // An answer without rows puts a fixed text in the own line and asks for no position.
    EXPECT_EQ(top->ownLine().text(), eventText("108"));
    EXPECT_EQ(count("EventTopGetPosAndValue"), 0);

    // With its own request refused, the screen is still waiting for a first answer, so the
    // hand-made reply below is the one that fills the list.
    client.server.refuseNext("EventTopGetLeaderBoard", "busy");
    top = open();
    EXPECT_EQ(top->ownLine().text(), "") << "a refused request leaves the own line empty";
    reply("142", true,
          {{"leaderBoard",
            {{{"PlayerName", "<b>a</b>"}, {"Value", 1234567}},
             {{"PlayerName", "b"}, {"Value", 2}},
             {{"PlayerName", "c"}}}}});
    ASSERT_EQ(top->list().numChildren(), 3);
    auto row = [&](int i) { return dynamic_cast<game::EventInGameTopItem*>(top->list().childAt(i)); };
    EXPECT_EQ(row(0)->name().text(), "<b>a</b>");
    EXPECT_EQ(row(0)->value().text(), "1.234.567");
    EXPECT_FALSE(row(0)->shaded());
    EXPECT_TRUE(row(1)->shaded()) << "the second row is shaded";
    EXPECT_FALSE(row(2)->shaded());
    // The third row came without a value and shows 0.
    EXPECT_EQ(row(2)->value().text(), "0");
    EXPECT_EQ(count("EventTopGetPosAndValue"), 1);
    // Call id 142 carries the ranking and 141 the player's own place.
    reply("142", true, {{"leaderBoard", {{{"PlayerName", "late"}}}}});
    EXPECT_EQ(top->list().numChildren(), 3) << "only the first answer fills the list";
    reply("141", true, {{"position", 4}, {"value", 5000}});
    EXPECT_EQ(top->ownLine().text(), "Bạn đang xếp hạng 4 với 5.000");
}

TEST(EventTopLoggedOut, TakesTheRankingFromTheHttpApi) {
    test::EntryFixture client;
    game::ControllScreenDialog::getInstall().addEventTop(makeEvent(2, "EVENT_EARNING_MONEY", "phom"));
    client.pump(200);
    auto* top = shown<game::EventInGameTop>("event_top");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->list().numChildren(), 10);
    EXPECT_EQ(top->ownLine().text(), "");
    // The rows must not have come over the game connection, which would need a request of this
    // name.
    EXPECT_EQ(client.received("EventTopGetLeaderBoard"), 0);
}

TEST_F(EventsFixture, ThePictureShowsThePiecesHeld) {
    client.server.refuseNext("EventCollectingPiecesInfo", "busy");
    game::ControllScreenDialog::getInstall().addEventGhepTranh();
    client.pump();
    auto* p = shown<game::EventInGameTranh>("dialog_tranh");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->txtManhGhep().text(), "") << "a refused request leaves the list empty";
    // A piece that is not held is drawn at alpha 0.2, a held one at full alpha.
    EXPECT_FLOAT_EQ(p->piece(0).alpha(), 0.2f);
    ASSERT_FALSE(sent("EventCollectingPiecesInfo").empty());
    EXPECT_EQ(eng::JsonView(sent("EventCollectingPiecesInfo").back())["eventName"].str(), "");

    // The keys are piece indexes from "0" to "8"; "9" and "x" fall outside the nine pieces and are
    // ignored. The text counts from one, so key "0" with 2 reads "Mảnh 1 : 2".
    client.push({{"success", true}, {"callId", "143"}, {"data", {{"0", 2}, {"4", 1}, {"9", 5}, {"x", 3}}}});
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(p->count(i), i == 0 ? 2 : i == 4 ? 1 : 0) << i;
        EXPECT_FLOAT_EQ(p->piece(i).alpha(), i == 0 || i == 4 ? 1.0f : 0.2f) << i;
    }
    EXPECT_NE(p->txtManhGhep().text().find("Mảnh 1 : 2"), std::string::npos);
    // A later answer without data keeps the counts; it only redraws.
    client.push({{"success", true}, {"callId", "143"}});
    EXPECT_EQ(p->count(0), 2);
    EXPECT_NE(p->txtManhGhep().text().find("Mảnh 9 : 0"), std::string::npos);
}

} // namespace
