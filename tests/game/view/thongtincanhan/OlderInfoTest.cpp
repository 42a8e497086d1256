/*
 * Covers the account dialog: its menu, the password form, the transaction history, the service
 * messages and the profile. The fixture opens the dialog through ControllScreenDialog, and
 * setIndex then puts the tab for a type into its content. Requests go to the fixture's server, and
 * some tests hand in a reply for a call id themselves. Requests, replies and rebuilt tabs take
 * effect at a pump, so one follows most actions before the result is read.
 */
#include "game/view/CashierFixture.h"

#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/ToggleButton.h"
#include "game/PlatformServices.h"
#include "game/controller/ControllLanguage.h"
#include "game/model/MainData.h"
#include "game/view/dialog/ColumnRow.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/thongtincanhan/AccountTabs.h"
#include "game/view/thongtincanhan/DialogThongTinCaNhan.h"
#include "game/view/thongtincanhan/LichSuGiaoDich.h"

#include <gtest/gtest.h>

namespace {

using game::DialogThongTinCaNhan;

// Expected texts are looked up by id, so the tests hold whatever the wording behind an id is.
std::string olderText(const char* id) { return game::ControllLanguage::getInstall().getData(id); }

struct OlderFixture : test::CashierFixture {
    DialogThongTinCaNhan* open() {
        // The platform is set before the dialog is built, since the menu's entries depend on it.
        game::MainData::getInstall().flatform = "desktop";
        game::ControllScreenDialog::getInstall().addInfoUser();
        client.pump();
        return dynamic_cast<DialogThongTinCaNhan*>(game::ControllScreenDialog::getInstall().shown("info_user"));
    }
    // Opens the dialog afresh for each call and gives null when the content is not a T, so a test
    // can tell that the type led to another tab.
    template <class T>
    T* show(int type) {
        auto* d = open();
        d->setIndex(type);
        client.pump();
        return dynamic_cast<T*>(d->content());
    }
};

TEST_F(OlderFixture, TheMenuChoosesTabsAndTitlesAndRebuildsOnAPlayerChange) {
    // On a phone in store review the menu holds the profile alone.
    auto& data = game::MainData::getInstall();
    data.flatform = "and";
    data.upStore = true;
    game::ControllScreenDialog::getInstall().addInfoUser();
    auto* review = dynamic_cast<DialogThongTinCaNhan*>(game::ControllScreenDialog::getInstall().shown("info_user"));
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->groupMenu().numChildren(), 1);
    // The flag is cleared before the dialog opens again; on the desktop, without the review flag,
    // all five entries are there.
    data.upStore = false;
    auto* d = open();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->groupMenu().numChildren(), 5);
    ASSERT_NE(dynamic_cast<game::HoSoCaNhan*>(d->content()), nullptr);
    // Selecting the menu entry does the same as a player's choice: the dialog follows it without a
    // call to setIndex.
    d->entry(DialogThongTinCaNhan::TYPE_MATKHAU)->setSelected(true);
    client.pump();
    auto* password = dynamic_cast<game::DoiMatKhau*>(d->content());
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(d->lbTitle().text(), olderText("248"));
    // Types 1 and 3 change the title only.
    d->setIndex(DialogThongTinCaNhan::TYPE_LICHSU);
    // Comparing pointers shows that the very same tab is still there, not just one of the same
    // type.
    EXPECT_EQ(d->content(), password);
    EXPECT_EQ(d->lbTitle().text(), olderText("254"));
    d->setIndex(DialogThongTinCaNhan::TYPE_MATKHAU);
    // The content is fetched again after setIndex, because the choice may have built a new tab.
    password = dynamic_cast<game::DoiMatKhau*>(d->content());
    password->txtPassWordOld().setText("typed");
    // The same player is set again, so it is the setting itself that rebuilds the tab, not a
    // difference in the data. Text already typed is lost with the old tab.
    game::MainData::getInstall().setPlayer(game::MainData::getInstall().player());
    client.pump();
    auto* fresh = dynamic_cast<game::DoiMatKhau*>(d->content());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, password);
    EXPECT_EQ(fresh->txtPassWordOld().text(), "");
}

TEST_F(OlderFixture, ThePasswordChecksThenRemembersTheOneSent) {
    auto* tab = show<game::DoiMatKhau>(DialogThongTinCaNhan::TYPE_MATKHAU);
    ASSERT_NE(tab, nullptr);
    struct Case {
        const char *old, *fresh, *again, *notice;
    };
    // The order of the checks shows in the cases: a, a, x is wrong in two ways, but the new
    // password equal to the old one is reported before the repeat that differs. The last case
    // shows that b and B count as different.
    for (auto c : {Case{"", "b", "b", "21"}, Case{"a", "", "b", "22"}, Case{"a", "b", "", "23"},
                   Case{"a", "a", "x", "24"}, Case{"a", "b", "B", "25"}}) {
        tab->txtPassWordOld().setText(c.old);
        tab->txtPassWordNew().setText(c.fresh);
        tab->txtRePassWordNew().setText(c.again);
        press(tab->confirm());
        client.pump();
        auto* notice = game::ControllDialog::getInstall().shown("notice");
        ASSERT_NE(notice, nullptr) << c.notice;
        EXPECT_NE(client.texts(*notice).find(olderText(c.notice)), std::string::npos) << c.notice;
        // Each notice is closed before the next case; otherwise shown could return the earlier
        // one.
        notice->dispatch(game::BaseScreen::CLOSE);
        client.pump();
    }
    EXPECT_EQ(count("update_password"), 0);

    // The fixture's keyring stands in for the platform's secret store, so the test can look into
    // what was remembered.
    game::PlatformServices::getInstall().secrets = &client.keyring;
    tab->txtPassWordOld().setText("demo1234");
    tab->txtPassWordNew().setText("moi12345");
    tab->txtRePassWordNew().setText("moi12345");
    press(tab->confirm());
    // What the input holds when the reply comes is not what was sent.
    tab->txtPassWordNew().setText("other999");
    client.pump();
    ASSERT_EQ(count("update_password"), 1);
    EXPECT_EQ(eng::JsonView(sent("update_password")[0])["old_password"].str(), "demo1234");
    // The old password is emptied after the accepted change.
    EXPECT_EQ(tab->txtPassWordOld().text(), "");
    bool remembered = false;
    // The key it is stored under is left open, so each stored secret is compared.
    for (const auto& [key, secret] : client.keyring.secrets) remembered = remembered || secret == "moi12345";
    EXPECT_TRUE(remembered) << "the new password that was sent is the remembered one";
}

TEST_F(OlderFixture, TheHistoryListsAPageUnderItsHeader) {
    auto* tab = show<game::LichSuGiaoDich>(DialogThongTinCaNhan::TYPE_LICHSU_GD);
    ASSERT_NE(tab, nullptr);
    auto purchases = [&](eng::Json results) {
        // Going to the other sub-tab and back makes the history ask for its page again.
        tab->tabs().select("1");
        client.pump();
        // Queued after the first switch and before the second, so the refusal meets the request of
        // sub-tab 0. The server's own page then stays away, and the reply below is the one that
        // fills the list.
        client.server.refuseNext("get_purchase_history", "busy");
        tab->tabs().select("0");
        client.pump();
        reply("43", true, {{"results", std::move(results)}});
    };
    const eng::Json start = {{"card_code", "start_game"}, {"created_at", "2026-12-20T08:00:00Z"}};
    const eng::Json card = {{"card_code", "card_50000"}, {"created_at", "2026-12-20T08:07:00Z"}};
    struct Case {
        eng::Json results;
        bool header;
        std::string message;
        int rows;
    };
    // The stand-in's own page comes first; each case starts the sub-tab again.
    for (const auto& c :
         {Case{eng::Json::array({start}), false, olderText("270"), 0}, Case{eng::Json::array({card}), true, "", 1},
          Case{eng::Json::array({start, card}), true, "", 1}, Case{eng::Json::array(), true, "", 0}}) {
        purchases(c.results);
        // start_game entries never become rows. A page holding nothing else shows message 270
        // without a header, whereas an empty page keeps the header and shows no message.
        EXPECT_EQ(tab->title() != nullptr, c.header) << c.results.dump();
        EXPECT_EQ(tab->lbError().text(), c.message) << c.results.dump();
        EXPECT_EQ(tab->groupHistory().numChildren(), c.rows) << c.results.dump();
    }
    // The T and the Z go from the time, and card_50000 is split at the underscore into the kind
    // and the amount, which is grouped by dots.
    EXPECT_EQ(game::HistoryItemNapTien::columns(eng::JsonView(card)),
              (std::vector<std::string>{"2026-12-20 08:07:00", "card", "50.000đ"}));
    // A code without an underscore has no amount, so the third column stays empty.
    EXPECT_EQ(game::HistoryItemNapTien::columns(eng::JsonView(eng::Json{{"card_code", "card"}}))[2], "");
    const eng::Json payout = {{"card_provider", "Viettel"},
                              {"card_value", 100000},
                              {"is_verified_by_admin", true},
                              {"created_at", "2026-12-28T20:15:04Z"}};
    EXPECT_EQ(game::HistoryItemDoiThe::columns(eng::JsonView(payout)),
              (std::vector<std::string>{"2026-12-28 20:15:04", "Viettel 100.000", olderText("264")}));
}

TEST_F(OlderFixture, TheControllerShowsTheServiceMessagesAsTheyAreWritten) {
    ASSERT_NE(open(), nullptr);
    game::MainData::getInstall().isMobile = false;
    // Both call ids lead to the same kind of notice, so one message is checked for the two.
    for (const char* call : {"111", "103"}) {
        reply(call, true, {{"msg", "Nhận quà: <b>+50.000 VIZ</b>"}, {"fmt", "sms:8079"}});
        auto* notice = game::ControllDialog::getInstall().shown("notice");
        ASSERT_NE(notice, nullptr) << call;
        const std::string shown = client.texts(*notice);
        EXPECT_NE(shown.find("Nhận quà: +50.000 VIZ"), std::string::npos) << call << ": " << shown;
        // The tags act as markup and do not appear as characters, while the words between them
        // stay.
        EXPECT_EQ(shown.find("<b>"), std::string::npos) << call;
        notice->dispatch(game::BaseScreen::CLOSE);
        client.pump();
    }
}

TEST_F(OlderFixture, TheProfileEscapesTheBankDetailsAndMasksTheAccount) {
    // A reference, so the bank details go into the player the tab reads; they are set before the
    // tab is built.
    auto& player = game::MainData::getInstall().player();
    player.bank_name = "<b>Bank</b>";
    player.bank_account_number = "12345678";
    auto* tab = show<game::HoSoCaNhan>(DialogThongTinCaNhan::TYPE_HOSO);
    ASSERT_NE(tab, nullptr);
    ASSERT_NE(tab->bankLine(), nullptr);
    // Unlike a service message, the bank name is plain data: its tags must appear as typed and not
    // style the line.
    EXPECT_NE(tab->bankLine()->text().find("<b>Bank</b>"), std::string::npos);
    // Of the eight digits only the last three stay readable, with five stars before them.
    EXPECT_TRUE(tab->accountLine()->text().ends_with("*****678"));
    player.bank_name.clear();
    // The tab is built again to take up the cleared name. The account number is still set, so the
    // missing bank name is enough to leave out the edit button.
    tab = show<game::HoSoCaNhan>(DialogThongTinCaNhan::TYPE_HOSO);
    EXPECT_EQ(tab->editButton(), nullptr);
}

} // namespace
