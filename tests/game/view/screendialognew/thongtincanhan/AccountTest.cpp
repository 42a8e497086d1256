/*
 * Checks the account dialog with its inbox and purchase history, and the phone and avatar dialogs
 * opened beside it. The text helpers are tested directly on small JSON messages; the dialog tests
 * run a client against the test server, act on a widget, pump, and then compare the screen with
 * the requests sent. Player data lives in the shared MainData: some tests write to it directly to
 * set up a case, while others change it on the server and wait for it to come back. A dialog reads
 * that state when it opens, so tests open it again after a change.
 */
#include "game/view/CashierFixture.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/model/MainData.h"
#include "game/view/ControlTopMenu.h"
#include "game/view/dialog/ColumnRow.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/screendialognew/thongtincanhan/InboxMessage.h"
#include "game/view/screendialognew/thongtincanhan/ScreenDialogCaNhanItemHistory.h"
#include "game/view/screendialognew/thongtincanhan/ScreenDialogCaNhanItemMail.h"
#include "game/view/screendialognew/thongtincanhan/ScreenDialogThongTinCaNhan.h"
#include "game/view/thongtincanhan/ChangeAvatar.h"
#include "game/view/thongtincanhan/ScreenDialogCapNhatSDT.h"
#include "game/view/topmenu/TopMenu.h"

#include <gtest/gtest.h>

using game::InboxMessage;

namespace {
// Expected texts are looked up by id in the language table, so rewording an entry does not break
// these tests.
std::string accountText(const char* id) { return game::ControllLanguage::getInstall().getData(id); }
} // namespace

// info() finds the dialog by name on each call and gives null once it is closed, which the logout
// test relies on. open() and tab() dereference it, so they need the dialog to be showing.
struct AccountDialog : test::CashierFixture {
    game::ScreenDialogThongTinCaNhan& open() {
        game::ControllScreenDialog::getInstall().addScreenThongTinCaNhan();
        client.pump();
        return *info();
    }
    static game::ScreenDialogThongTinCaNhan* info() {
        return dynamic_cast<game::ScreenDialogThongTinCaNhan*>(
            game::ControllScreenDialog::getInstall().shown("thong_tin_ca_nhan"));
    }
    void tab(std::string_view key) {
        info()->tabs().select(key);
        client.pump(200);
    }
    // With no list the result is empty. The cast to a reference throws if a child is not a mail
    // card, so this is for the inbox tab only.
    static std::vector<std::int64_t> cardIds() {
        std::vector<std::int64_t> ids;
        auto* list = info()->list();
        for (int i = 0; list && i < list->numChildren(); ++i)
            ids.push_back(dynamic_cast<game::ScreenDialogCaNhanItemMail&>(*list->childAt(i)).id());
        return ids;
    }
};

TEST(InboxMessage, TitleAndBodyFollowTheKindAndOnlyTheContentKeepsItsMarkup) {
    test::ClientFixture client;
    struct Case {
        eng::Json message;
        std::string title, body;
    };
    // Values filled into a text are escaped ("<MB>" becomes "&lt;MB&gt;") and a missing one
    // becomes empty. The accepted payment carries both card_codem and card_code and expects "VT",
    // the first. A raw message's title stays as it is in title() but is escaped in the body, where
    // only the content keeps its tags. Without a title the body has no "title.<br/>" lead, and
    // data that is no object, such as 5, counts as none.
    const Case cases[] = {
        {{{"message_type", "purchase_message"},
          {"data", {{"card_number", "123"}, {"serial_code", "456"}, {"added_money", 125000}, {"money", 2500000}}}},
         accountText("170"),
         game::ControllLanguage::fill(accountText("174"), {"123", "456", "125.000", "2.500.000"})},
        {{{"message_type", "payment_accepted"},
          {"data", {{"card_codem", "VT"}, {"card_code", "no"}, {"serial_code", "9"}}}},
         accountText("171"),
         game::ControllLanguage::fill(accountText("175"), {"VT", "", "9"})},
        {{{"message_type", "payment_declined"}, {"data", {{"card_code", "<MB>"}}}},
         accountText("172"),
         game::ControllLanguage::fill(accountText("176"), {"&lt;MB&gt;"})},
        {{{"message_type", "raw"}, {"data", {{"title", "A<b>"}, {"content", "<b>x</b>"}}}},
         "A<b>",
         "A&lt;b&gt;.<br/><b>x</b>"},
        {{{"message_type", "news"}, {"data", {{"title", "T"}}}}, "T", "T.<br/>"},
        {{{"message_type", "news"}, {"data", {{"content", "c"}}}}, accountText("173"), "c"},
        {{{"message_type", "news"}}, accountText("173"), ""},
        {{{"data", 5}}, accountText("173"), ""},
    };
    for (const auto& c : cases) {
        const eng::JsonView m(c.message);
        EXPECT_EQ(InboxMessage::title(m), c.title) << eng::writeJson(c.message);
        EXPECT_EQ(InboxMessage::body(m).source(), c.body) << eng::writeJson(c.message);
    }
    EXPECT_EQ(InboxMessage::time("2026-12-29T08:15:00Z"), "2026-12-29 08:15:00");
    // The first T becomes a space and only the first Z is dropped, so "T1Z2Z" keeps its last Z.
    EXPECT_EQ(InboxMessage::time("T1Z2Z"), " 12Z");
    // This is 2^32 + 5; an id cut to 32 bits would come out as 5.
    EXPECT_EQ(InboxMessage::id(eng::JsonView(eng::Json{{"id", 4294967301}})), 4294967301); // never wrapped
}

TEST(PurchaseHistoryRow, SplitsTheCodeIntoAmountAndKindAndLeavesMissingPiecesEmpty) {
    test::ClientFixture client;
    using Row = game::ScreenDialogCaNhanItemHistory;
    // Joins the three columns as amount, time and kind, so one string shows which of them is
    // empty.
    auto columns = [](const char* code) {
        const auto c =
            Row::columns(eng::JsonView(eng::Json{{"card_code", code}, {"created_at", "2026-01-02T03:04:05Z"}}));
        return c[0] + "|" + c[1] + "|" + c[2];
    };
    // The part before the underscore is the kind and the part after it the amount. Without an
    // underscore the whole code is the kind and the amount stays empty, while a lone "_" has an
    // empty amount that reads as 0.
    EXPECT_EQ(columns("card_50000"), "50.000đ|2026-01-02 03:04:05|card");
    EXPECT_EQ(columns("bank"), "|2026-01-02 03:04:05|bank");
    EXPECT_EQ(columns("_"), "0đ|2026-01-02 03:04:05|");
}

TEST_F(AccountDialog, ShowsThePlayerAndThePhoneByItsVerification) {
    auto& player = game::MainData::getInstall().player();
    // The flag is set on the client alone, and the dialog is opened again on each pass to pick it
    // up. Unverified players see a fixed text in place of their number, and the button's wording
    // changes with it.
    for (bool verified : {true, false}) {
        player.is_verify = verified;
        auto& dialog = open();
        EXPECT_EQ(dialog.idxTab(), "0");
        EXPECT_EQ(dialog.accountTexts(), "demo|ID: " + std::to_string(player.player_id) +
                                             "|50M|100M|SĐT: " + (verified ? player.phone_number : accountText("258")) +
                                             "|" + (verified ? "Đổi SĐT" : "Cập nhật SĐT"));
    }
}

TEST_F(AccountDialog, TheInboxIsRebuiltAfterADeleteAndARepliesForAnotherTabAreDropped) {
    open();
    tab("1");
    const auto ids = cardIds();
    ASSERT_EQ(ids.size(), 6u);
    // Ids above 2^32 make sure that the delete request checked below would show any narrowing on
    // the way.
    EXPECT_GT(ids[0], std::int64_t(1) << 32);
    // Deletes the second card, so ids[1] must be the one sent and the other five must keep their
    // order.
    dynamic_cast<game::ScreenDialogCaNhanItemMail&>(*info()->list()->childAt(1))._deleteMail();
    client.pump(200);
    EXPECT_EQ(eng::JsonView(sent("delete_inbox_1_message")[0])["msgId"].i64(), ids[1]);
    const auto after = cardIds();
    EXPECT_EQ(after, (std::vector<std::int64_t>{ids[0], ids[2], ids[3], ids[4], ids[5]}));
    tab("2");
    ASSERT_EQ(info()->list()->numChildren(), 4); // the game's start is not listed
    // A reply with one empty result arrives while the history tab shows. If it were taken for this
    // tab, the list would no longer have its 4 rows.
    reply("12", true, {{"results", eng::Json::array({eng::Json::object()})}});
    EXPECT_EQ(info()->list()->numChildren(), 4);
    tab("1");
    EXPECT_EQ(cardIds().size(), 5u); // each shown once
}

TEST_F(AccountDialog, APlayerChangeShowsOnTheAccountTabOnly) {
    open();
    tab("1");
    // The balance is changed in the server's account, not in MainData, so the new value has to
    // travel to the client through notifyPlayer.
    client.server.accounts().byId(game::MainData::getInstall().player().player_id)->money = 1234567;
    client.server.notifyPlayer(game::MainData::getInstall().player().player_id);
    client.pump();
    // The change came in while the inbox was showing; the account tab must still have it when it
    // is next chosen, with 1234567 shortened to "1.2M".
    tab("0");
    EXPECT_NE(info()->accountTexts().find("|1.2M|"), std::string::npos);
}

TEST_F(AccountDialog, LogoutReturnsToTheLoggedOutBarWithoutTheLostLinkNotice) {
    auto& dialog = open();
    press(*dialog.logoutButton());
    client.pump();
    // Pressing the button only raises a question, and the pump before this lets it appear. The
    // logout goes out once it is answered with yes.
    answer(true);
    client.pump(300);
    EXPECT_FALSE(game::MainData::getInstall().ktLogin);
    EXPECT_EQ(count("logout"), 1);
    auto* bar = dynamic_cast<game::TopMenu*>(game::ControlTopMenu::getInstall().topMenu());
    EXPECT_EQ(bar->formName(), game::TopMenu::LOGIN);
    // Logging out ends the session on purpose, so it must not raise the notice meant for a lost
    // link.
    EXPECT_EQ(game::ControllDialog::getInstall().shown("notice"), nullptr);
    EXPECT_EQ(info(), nullptr);
}

TEST_F(AccountDialog, ThePhoneDialogSendsByVerificationAndClosesBeforeTheAnswer) {
    auto& player = game::MainData::getInstall().player();
    auto& layer = game::ControllDialog::getInstall();
    open();
    // The flag picks the request: an unverified player registers a number under "phone", a
    // verified one changes it under "new_phone". One pass of each must leave exactly one request
    // of each kind.
    for (bool verified : {false, true}) {
        player.is_verify = verified;
        layer.addCapNhatSDT();
        auto* phone = dynamic_cast<game::ScreenDialogCapNhatSDT*>(layer.shown("cap_nhat_sdt"));
        ASSERT_NE(phone, nullptr);
        phone->_clickXacNhan(); // empty: stays, sends nothing
        ASSERT_EQ(layer.shown("cap_nhat_sdt"), phone);
        phone->input().focus();
        // 47 characters are typed and the field stops at 30. Only the length is checked here; the
        // number that is sent is set afterwards.
        client.headless.stage().textInput("ab+0912" + std::string(40, '3'));
        EXPECT_EQ(phone->input().text().size(), 30u);
        phone->input().setText("0987654321");
        phone->input().dispatch(eng::events::ENTER);
        // Checked before the pump, so the dialog has to close on sending and not on the reply.
        EXPECT_EQ(layer.shown("cap_nhat_sdt"), nullptr);
        client.pump();
    }
    ASSERT_EQ(sent("hk_register_verify_phone_number").size(), 1u);
    EXPECT_EQ(eng::JsonView(sent("hk_register_verify_phone_number")[0])["phone"].str(), "0987654321");
    ASSERT_EQ(sent("hk_register_change_phone_number").size(), 1u);
    EXPECT_EQ(eng::JsonView(sent("hk_register_change_phone_number")[0])["new_phone"].str(), "0987654321");
    EXPECT_NE(layer.shown("notice"), nullptr); // the desktop shows the answer and opens no link
    // The answer's link is kept by the account dialog, which stayed open underneath, and starts
    // with the sms scheme.
    EXPECT_EQ(info()->fmt().substr(0, 4), "sms:");
}

TEST_F(AccountDialog, ThePickerLeavesOutTheCurrentAvatarAndSendsThePick) {
    auto& player = game::MainData::getInstall().player();
    auto& layer = game::ControllDialog::getInstall();
    // "avatar7.png" and "7" both mean picture 7, so one of the 62 is left out. An empty or unknown
    // name matches none and all 62 are offered.
    for (auto [url, shown] :
         {std::pair{"avatar7.png", 61}, std::pair{"7", 61}, std::pair{"", 62}, std::pair{"x", 62}}) {
        player.avatar_url = url;
        layer.addChangeAvatar();
        auto& picker = dynamic_cast<game::ChangeAvatar&>(*layer.shown("change_avatar"));
        EXPECT_EQ(picker.grid().numChildren(), shown) << url;
        // The count alone could hide the wrong picture, so the tile named "7" must be missing
        // exactly when 61 are shown.
        EXPECT_EQ(picker.grid().content().childByName("7", false) == nullptr, shown == 61) << url;
    }
    // The picker from the loop's last pass is still open, and so is the shadow behind it; the pick
    // below must take both away before any reply arrives.
    EXPECT_TRUE(layer.shadowShown());
    dynamic_cast<game::ChangeAvatar&>(*layer.shown("change_avatar"))._changeAvatar("12");
    EXPECT_EQ(layer.shown("change_avatar"), nullptr);
    EXPECT_FALSE(layer.shadowShown());
    client.pump();
    ASSERT_EQ(sent("update_avatar").size(), 1u);
    EXPECT_EQ(eng::JsonView(sent("update_avatar")[0])["avatar_url"].str(), "12");
    EXPECT_EQ(player.avatar_url, "avatar12.png"); // through the server's player data
}
