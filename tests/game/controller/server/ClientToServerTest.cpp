/*
 * Drives the client's link to the server through a fixture and checks what reaches the model, the
 * dialogs, the listeners and the server. client.push hands the link a message and client.pump lets
 * time pass, so a test pumps before it looks at a sent request or a delayed popup. An incoming
 * push is applied to the model first and then announced to the DATA listeners. The model, the
 * dialogs and the link are singletons, so the loops clear the dialogs before each case.
 */
#include "game/ClientFixture.h"

#include "engine/ui/Label.h"
#include "game/Config/ConfigNameGame.h"
#include "game/controller/event/EventGame.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllLoading.h"
#include "game/view/dialog/DialogNoHu.h"

#include <gtest/gtest.h>

using game::ClientToServer;
using game::ControllDialog;
using game::MainData;

namespace {

/// Every label text under a node, in order, as the player reads them.
std::string textsOf(const eng::Node* node) {
    // Walks the tree depth first and puts a | after each label, so a test can match a title and
    // its body as whole texts in order. A null node gives an empty text, so the result of shown
    // can be passed in unchecked.
    std::string out;
    if (!node) return out;
    if (auto* label = dynamic_cast<const eng::TextField*>(node)) out += label->text() + "|";
    for (const auto& child : node->children()) out += textsOf(child.get());
    return out;
}

struct Heard {
    std::vector<eng::Json> messages;
    eng::Owner owner;
    Heard() {
        // The callback holds this, so a Heard has to stay at the address where it was built.
        ClientToServer::getInstall().addListener(owner, ClientToServer::DATA,
                                                 [this](const eng::Event& e) { messages.push_back(e.data); });
    }
};

} // namespace

TEST(ClientToServer, DropsWhatIsSentBeforeTheLinkOpens) {
    test::ClientFixture client;
    client.startLayers();
    auto& link = ClientToServer::getInstall();
    link.senData(R"({"method":"get_current_room","callId":"22","data":{}})");
    link.connect();
    link.connect(); // an attempt under way: nothing more
    client.pump();
    EXPECT_TRUE(link.isConnect());
    // The request sent before connect was not kept for later: the server gets nothing when the
    // link opens.
    EXPECT_TRUE(client.server.received().empty());
    link.senData(R"({"method":"get_current_room","callId":"22","data":{}})");
    client.pump();
    ASSERT_EQ(client.server.received().size(), 1u);
}

TEST(ClientToServer, AppliesItsPushesBeforeAnyListenerHearsThem) {
    test::ClientFixture client;
    client.startLayers();
    client.login();
    Heard heard;
    auto& data = MainData::getInstall();
    auto& dialogs = ControllDialog::getInstall();
    bool chargeSeenOff = false;
    eng::Owner watcher;
    ClientToServer::getInstall().addListener(watcher, ClientToServer::DATA, [&](const eng::Event& e) {
        // The flag is read inside the listener, because a check after the push could not tell
        // whether the model changed before or after the announcement.
        if (eng::JsonView(e.data)["method"].str() == "TurnOffCardCharge") chargeSeenOff = !data.isCardChargeOn;
    });
    client.push({{"method", "TurnOffCardCharge"}, {"data", eng::Json::object()}});
    EXPECT_TRUE(chargeSeenOff);
    client.push({{"method", "TurnOnCardCharge"}, {"success", false}, {"data", eng::Json::object()}});
    // A success of false does not stop a push from being applied.
    EXPECT_TRUE(data.isCardChargeOn);
    EXPECT_EQ(dialogs.shown("toast"), nullptr); // a push with `success` is a push only

    struct Case {
        eng::Json data;
        const char* method;
        const char* shows; // "" for no notice
    };
    // Type 3 shows no notice, while type 1 does. Tags in the content do not reach the label text,
    // and a missing title is replaced by a default one.
    const Case cases[] = {
        {{{"type", "3"}, {"content", "hidden"}}, "force_popup", ""},
        {{{"type", 1}, {"content", "Bảo trì <b>tối nay</b>"}, {"title", "Tin"}}, "force_popup", "Tin|Bảo trì tối nay|"},
        {{{"type", 1}, {"content", "x"}}, "force_popup", "Thông báo|x|"},
        {{{"msg", "Quà"}}, "PopUp", "Thông báo|Quà|"},
        {{{"duration", "5 phút"}}, "maintenance_notice", "Game sẽ bảo trì sau 5 phút."},
    };
    for (const Case& c : cases) {
        dialogs.removeAll();
        client.push({{"method", c.method}, {"data", c.data}});
        const std::string texts = textsOf(dialogs.shown("notice"));
        if (*c.shows == 0)
            EXPECT_EQ(dialogs.shown("notice"), nullptr) << c.method;
        else
            EXPECT_NE(texts.find(c.shows), std::string::npos) << c.method << ": " << texts;
    }
    // Two card charge pushes and one per case; the popup that is not shown is announced as well.
    EXPECT_EQ(heard.messages.size(), 2 + std::size(cases));
}

TEST(ClientToServer, ShowsEachFailedReplyOnceAndEscapesWordsItDoesNotKnow) {
    test::ClientFixture client;
    client.startLayers();
    client.login();
    Heard heard;
    struct Case {
        eng::Json message;
        const char* toast; // nullptr: none
    };
    // A known code is translated and unknown text is shown as it came. No toast comes for callId
    // 115, for the timeout text with a trailing part, for an error that is no object, for a null
    // or empty message, or for a reply without success.
    const Case cases[] = {
        {{{"success", false}, {"callId", "20"}, {"error", {{"message", "err:room_is_full"}}}}, "Phòng đầy"},
        {{{"success", false}, {"callId", "20"}, {"error", {{"message", "<font color='#ff0000'>x</font>"}}}},
         "<font color='#ff0000'>x</font>"},
        {{{"success", false}, {"callId", "20"}, {"error", {{"message", "err:request_timeout z"}}}}, nullptr},
        {{{"success", false}, {"callId", "20"}, {"error", {{"message", "err:request_timeout"}}}},
         "err:request_timeout"},
        {{{"success", false}, {"callId", "115"}, {"error", {{"message", "err:room_is_full"}}}}, nullptr},
        {{{"success", false}, {"callId", "20"}, {"error", "broken"}}, nullptr},
        {{{"success", false}, {"callId", "20"}, {"error", {{"message", nullptr}}}}, nullptr},
        {{{"success", false}, {"callId", "20"}, {"error", {{"message", ""}}}}, nullptr},
        {{{"callId", "20"}}, nullptr},
    };
    auto& dialogs = ControllDialog::getInstall();
    for (const Case& c : cases) {
        dialogs.removeAll();
        client.push(c.message);
        auto* toast = dialogs.shown("toast");
        if (!c.toast) {
            EXPECT_EQ(toast, nullptr) << c.message.dump();
            continue;
        }
        // Read as markup, the font tags would be gone from the label; finding them here shows that
        // they were escaped.
        EXPECT_EQ(textsOf(toast), std::string(c.toast) + "|");
    }
    EXPECT_EQ(heard.messages.size(), std::size(cases));
    // Text that is not JSON is dropped and the link goes on.
    client.push(eng::Json("not json"));
    EXPECT_TRUE(ClientToServer::getInstall().isConnect());
}

TEST(ClientToServer, AnnouncesJackpotHitsAfterTheirDelays) {
    test::ClientFixture client;
    client.startLayers();
    client.login();
    const auto me = MainData::getInstall().player().player_id;
    auto& dialogs = ControllDialog::getInstall();
    struct Case {
        eng::Json id;
        double amount;
        eng::Millis delay;
        std::string text;
    };
    const std::string name = game::ConfigNameGame::getNameGame("bacay2");
    ASSERT_FALSE(name.empty());
    // An id given as text still counts as the own one and picks the longer delay. The sum is in
    // the message at 100000 and left out at 99999.
    const Case cases[] = {
        {std::to_string(me), 100000, 3000, "Chúc mừng bạn đã trúng Jackpot game " + name + " số tiền 100.000"},
        {me + 1, 100000, 1000,
         "Chúc mừng người chơi - <b>Lan</b> - đã trúng Jackpot game " + name + " số tiền 100.000"},
        {me + 1, 99999, 1000, "Chúc mừng người chơi - <b>Lan</b> - đã trúng Jackpot game " + name},
    };
    for (const Case& c : cases) {
        dialogs.removeAll();
        client.push({{"method", "NotifySomeoneHitJackpot"},
                     {"data",
                      {{"hitPlayerId", c.id},
                       {"hitPlayerUsername", "<b>Lan</b>"},
                       {"gamecode", "bacay2"},
                       {"moneyAmount", c.amount}}}});
        // Stops 200 short of the delay, then goes 100 past it: for 3000 the popup is absent at
        // 2800 and there by 3100.
        client.pump(c.delay - 200);
        EXPECT_EQ(dialogs.shown("no_hu"), nullptr);
        client.pump(300);
        auto* popup = dynamic_cast<game::DialogNoHu*>(dialogs.shown("no_hu"));
        ASSERT_NE(popup, nullptr);
        // The plain text still holds the tags of the user name, so the name was escaped before it
        // went into the markup.
        EXPECT_EQ(popup->getContent().plainText(), c.text);
    }
}

TEST(ClientToServer, ASessionTimeOutPutsTheClientBackLoggedOut) {
    test::ClientFixture client;
    client.startLayers();
    client.login();
    Heard heard;
    std::vector<std::string> menus;
    eng::Owner watcher;
    game::EventGame::getInstall().addListener(watcher, game::EventGame::CHANG_MENU, [&](const eng::Event& e) {
        menus.push_back(eng::JsonView(e.data)["menu"].str());
    });
    auto& dialogs = ControllDialog::getInstall();
    // A toast, a confirm and the loading layer are put up first, since the time-out has to clear
    // all three.
    dialogs.addMessErr(eng::Markup("boom"));
    dialogs.addDialogConfirm("x", {}, {});
    game::ControllLoading::getInstall().showLoading();
    client.push({{"method", "session_timeout"}, {"data", eng::Json::object()}});
    auto& data = MainData::getInstall();
    EXPECT_FALSE(data.ktLogin);
    EXPECT_FALSE(ClientToServer::getInstall().isConnect());
    EXPECT_EQ(data.player().player_id, 0);
    // Comparing the whole list also shows that the menu changed exactly once.
    EXPECT_EQ(menus, std::vector<std::string>{"top_menu_login"});
    EXPECT_EQ(dialogs.shown("toast"), nullptr);
    EXPECT_EQ(dialogs.shown("confirm"), nullptr);
    EXPECT_NE(textsOf(dialogs.shown("notice")).find("Mất kết nối tới máy chủ."), std::string::npos);
    EXPECT_EQ(dialogs.numChildren(), 2); // the shadow and one notice
    EXPECT_FALSE(game::ControllLoading::getInstall().isLoading());
    ASSERT_EQ(heard.messages.size(), 1u);
    EXPECT_EQ(eng::JsonView(heard.messages[0])["method"].str(), "session_timeout");
}

TEST(ClientToServer, AJackpotReplyReplacesTheListAndThePollStopsAfterALogout) {
    test::ClientFixture client;
    client.startLayers();
    client.login();
    auto& data = MainData::getInstall();
    // The marker tells a replaced list from a merged or untouched one.
    data.objJackPot = {{"stale", true}};
    client.push({{"success", true}, {"callId", 45}, {"data", {{"results", eng::Json::array()}}}});
    EXPECT_TRUE(data.objJackPot.contains("stale")) << "the number 45 is not the jackpot reply";
    auto& link = ClientToServer::getInstall();
    link.sendGetJackPot();
    client.pump();
    EXPECT_FALSE(data.objJackPot.contains("stale"));
    EXPECT_TRUE(eng::JsonView(data.objJackPot)["results"].isArray());
    const auto sent = [&] {
        std::size_t n = 0;
        for (const auto& m : client.server.received()) n += eng::JsonView(m)["callId"].str() == "45";
        return n;
    };
    EXPECT_EQ(sent(), 1u);
    client.pump(10000);
    // One call of sendGetJackPot is enough for a second request after 10000 ms, as the poll arms
    // itself again.
    EXPECT_EQ(sent(), 2u);
    data.ktLogin = false;
    link.disconnect();
    client.pump(30000);
    EXPECT_EQ(sent(), 2u); // the one more attempt was dropped, and the poll did not re-arm
    EXPECT_TRUE(client.logged("senData : {\"method\":\"get_jackpot_data\""));
}

TEST(ClientToServer, LogsNoSecret) {
    test::ClientFixture client;
    client.startLayers();
    client.login();
    const std::string token = MainData::getInstall().player().token;
    // An empty token would be found at position 0 of any line and fail the loop for the wrong
    // reason.
    ASSERT_FALSE(token.empty());
    for (const auto& line : client.logLines) {
        EXPECT_EQ(line.find("demo1234"), std::string::npos) << line;
        EXPECT_EQ(line.find(token), std::string::npos) << line;
    }
    // Without this the loop would also pass if the login request had not been logged at all.
    EXPECT_TRUE(client.logged("\"password\":\"***\""));
}
