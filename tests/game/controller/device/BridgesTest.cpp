/*
 * Tests the Facebook login and the buying of packs against local services. Each service is
 * declared before the client, so that it outlives it, and its address is put into PlatformServices
 * before the bridge is used. Login results reach the test as events. A bought pack goes from
 * purchaseLevelPack through the store's answer to a purchase_money record for the server. A record
 * that cannot go waits in the userdata store with its player's id, and until it has gone its pack
 * is not consumed.
 */
#include "game/view/EntryFixture.h"

#include "game/PlatformServices.h"
#include "game/controller/device/GoogleInapp.h"
#include "game/controller/device/LocalBilling.h"
#include "game/controller/device/LocalFacebook.h"
#include "game/controller/device/LoginFbMobile.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"

#include <gtest/gtest.h>

using game::GoogleInapp;
using game::LoginFbMobile;

namespace {

struct FacebookHeard {
    int complete = 0, error = 0;
    eng::Json data;
};

// Counts both outcomes, so that a test can see that a login ended in just one of them. The
// handlers write through a reference, so heard must exist as long as events can arrive.
void hearFacebook(test::EntryFixture& client, FacebookHeard& heard) {
    auto& owner = client.context.instance<eng::Owner>();
    LoginFbMobile::getInstall().addListener(owner, LoginFbMobile::LOGIN_COMPLETE, [&](const eng::Event& e) {
        ++heard.complete;
        heard.data = e.data;
    });
    LoginFbMobile::getInstall().addListener(owner, LoginFbMobile::LOGIN_ERROR,
                                            [&](const eng::Event&) { ++heard.error; });
}

} // namespace

TEST(LoginFbMobile, AGrantedLoginNamesTheUserAndAKeptTokenAnswersAtOnce) {
    game::LocalFacebook facebook;
    facebook.next.userId = "42";
    test::EntryFixture client;
    game::PlatformServices::getInstall().facebook = &facebook;
    FacebookHeard heard;
    hearFacebook(client, heard);
    LoginFbMobile::getInstall().login();
    EXPECT_EQ(heard.complete, 0); // the service answers later
    client.pump();
    ASSERT_EQ(heard.complete, 1);
    EXPECT_EQ(eng::JsonView(heard.data)["username"].str(), "FB_42");
    EXPECT_EQ(eng::JsonView(heard.data)["user_id"].str(), "42");
    // The token belongs to the player's account, so no log line may hold it.
    for (const auto& line : client.logLines) EXPECT_EQ(line.find("local-token-42"), std::string::npos) << line;
    LoginFbMobile::getInstall().login();
    EXPECT_EQ(heard.complete, 2); // inside the call
    // No value is given, and the event is recorded with -1 in its place.
    LoginFbMobile::getInstall().logEvent("Login");
    EXPECT_EQ(facebook.events.back(), "Login=-1");
}

TEST(LoginFbMobile, ACancelledLoginToastsAndFailsOnce) {
    game::LocalFacebook facebook;
    facebook.next.outcome = game::LocalFacebook::Outcome::Cancelled;
    test::EntryFixture client;
    game::PlatformServices::getInstall().facebook = &facebook;
    FacebookHeard heard;
    hearFacebook(client, heard);
    LoginFbMobile::getInstall().login();
    client.pump();
    EXPECT_EQ(heard.error, 1);
    EXPECT_EQ(heard.complete, 0);
    EXPECT_NE(client.toast().find("login canceled by user"), std::string::npos);
}

namespace {

int packRecords(const test::EntryFixture& client) { return client.received("purchase_money"); }

} // namespace

TEST(GoogleInapp, AnOwnedPackIsConsumedBeforeItIsBoughtAgainAndAFailureIsTold) {
    game::LocalBilling billing;
    // Owned before the client starts, like a purchase that was never consumed; the pump after the
    // login brings it into myPurchases.
    billing.owned.push_back({"goi2do", "{\"orderId\":\"old\"}", "sig-old"});
    test::EntryFixture client;
    game::PlatformServices::getInstall().billing = &billing;
    client.login();
    auto& inapp = GoogleInapp::getInstall();
    client.pump();
    ASSERT_EQ(inapp.myPurchases.size(), 1u);
    // On an owned pack this call consumes instead of buying, so no record is sent. The same call
    // further down finds the pack free and buys it.
    inapp.purchaseLevelPack("goi2do");
    client.pump();
    EXPECT_EQ(billing.consumedItems, std::vector<std::string>{"goi2do"});
    EXPECT_TRUE(inapp.myPurchases.empty()); // so that it can be bought again
    EXPECT_EQ(packRecords(client), 0);
    inapp.purchaseLevelPack("goi2do");
    client.pump();
    EXPECT_EQ(packRecords(client), 1);
    const auto& sent = client.server.received().back();
    EXPECT_EQ(eng::JsonView(sent)["callId"].str(), "36");
    EXPECT_EQ(eng::JsonView(sent)["data"]["purchase_type"].str(), "iapAndroid");
    EXPECT_FALSE(eng::JsonView(sent)["data"]["sig"].str().empty());

    // Makes the next purchase fail with reason E, which the player must see in a notice that names
    // the pack.
    billing.failNext = "E";
    inapp.purchaseLevelPack("goi1do");
    client.pump();
    auto* notice = game::ControllDialog::getInstall().shown("notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(test::EntryFixture::texts(*notice).find("Failure purchasing 'goi1do', reason:E"), std::string::npos);
}

TEST(GoogleInapp, ARecordThatCouldNotGoWaitsForThatPlayersNextLoginAndGoesOnce) {
    game::LocalBilling billing;
    fakes::Disk disk;
    {
        // This block is one run of the client. Leaving it destroys the client while billing and
        // disk stay, so the second client meets the same store contents with the pack still owned.
        test::EntryFixture client(&disk);
        game::PlatformServices::getInstall().billing = &billing;
        auto& inapp = GoogleInapp::getInstall();
        client.login();
        inapp.purchaseLevelPack("goi3do");
        game::ClientToServer::getInstall().disconnect(); // the link goes before the store answers
        client.pump();
        EXPECT_EQ(packRecords(client), 0);
        const auto stored = disk["userdata"]["pending_purchases"];
        EXPECT_NE(stored.find("goi3do"), std::string::npos);
        EXPECT_EQ(stored.find("signature"), std::string::npos); // the pack and the player only
        inapp.purchaseLevelPack("goi3do");                      // never consumed before its record has gone
        client.pump();
        EXPECT_TRUE(billing.consumedItems.empty());
    }
    // The client starts again over the same store: after that player's login the record goes, once.
    test::EntryFixture client(&disk);
    game::PlatformServices::getInstall().billing = &billing;
    // Creates the bridge ahead of the login, so that it exists when the login's events come.
    GoogleInapp::getInstall();
    client.pump();
    client.login();
    // Pushed twice to show that a repeat does not send the record again.
    for (int i = 0; i < 2; ++i)
        game::EventGame::getInstall().PushEvent(game::EventGame::CHANG_MENU, {{"menu", "top_menu_info"}});
    client.pump();
    EXPECT_EQ(packRecords(client), 1);
    // The record has gone by now, so asking for the owned pack consumes it.
    GoogleInapp::getInstall().purchaseLevelPack("goi3do");
    client.pump();
    EXPECT_EQ(billing.consumedItems, std::vector<std::string>{"goi3do"});
}

TEST(GoogleInapp, APackWhoseRecordIsAnotherPlayersIsNotConsumed) {
    game::LocalBilling billing;
    billing.owned.push_back({"goi3do", "{\"orderId\":\"theirs\"}", "sig-theirs"});
    fakes::Disk disk;
    // The waiting record names a player other than the one who logs in. This login must neither
    // send it nor consume its pack, and the entry has to stay on disk for its own player.
    disk["userdata"]["pending_purchases"] = R"([{"pack":"goi3do","player":987654321}])";
    test::EntryFixture client(&disk);
    game::PlatformServices::getInstall().billing = &billing;
    client.login();
    auto& inapp = GoogleInapp::getInstall();
    client.pump();
    inapp.purchaseLevelPack("goi3do");
    client.pump();
    EXPECT_TRUE(billing.consumedItems.empty()); // its record has not gone yet
    EXPECT_EQ(packRecords(client), 0);          // nor is it this player's to send
    EXPECT_NE(disk["userdata"]["pending_purchases"].find("987654321"), std::string::npos);
}

TEST(GoogleInapp, WithoutStoreBillingAChosenPackShowsTheNotSupportedNotice) {
    game::LocalBilling billing(false);
    test::EntryFixture client;
    game::PlatformServices::getInstall().billing = &billing;
    // The notice is there as soon as the call returns, with no pump, since there is no store
    // answer to wait for.
    GoogleInapp::getInstall().purchaseLevelPack("goi1do");
    auto* notice = game::ControllDialog::getInstall().shown("notice");
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(test::EntryFixture::texts(*notice).find(std::string(GoogleInapp::NOT_SUPPORTED)), std::string::npos);
}
