/*
 * Follows VIZ trading from the tabbed dialog through its agent lists, history and deal forms down
 * to the JSON that goes out. Rows and tabs open forms through the screen controller; a form checks
 * its fields in a fixed order, shows a toast for the first one that fails, and otherwise sends and
 * closes without waiting for a reply. Requests pushed on the event bus go out only while the
 * trading dialog is open. The tests feed replies by call id, so one reply format can be tried
 * without a matching request. Captchas are solved by asking the test server for the code that
 * belongs to the picture's id.
 */
#include "game/view/CashierFixture.h"

#include "games/Shop.h"

#include "engine/core/Context.h"
#include "engine/ui/List.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TextInputHost.h"
#include "game/DeviceServices.h"
#include "game/PlatformServices.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/BankAccount.h"
#include "game/model/MainData.h"
#include "game/view/dialog/BankPicker.h"
#include "game/view/dialog/CaptchaField.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/dialog/TileGrid.h"
#include "game/view/giaodichkim/AgencyDeal.h"
#include "game/view/giaodichkim/DangKyDaiLy.h"
#include "game/view/giaodichkim/DanhSachAgency.h"
#include "game/view/giaodichkim/DialogGiaoDichViz.h"
#include "game/view/giaodichkim/GiaoDichViz.h"
#include "game/view/giaodichkim/HistoryGiaoDichViz.h"
#include "game/view/giaodichkim/ItemAgency.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using game::DialogGiaoDichViz;

namespace {

std::string tradingText(const char* id) { return game::ControllLanguage::getInstall().getData(id); }

// The defaults are picked to catch mistakes: the holder's name contains markup, which must appear
// as typed, and the id and the money are too large for 32 bits. Phone and further contacts stay
// unset, so a row can be tested for a missing one.
game::Agency tradingAgent(std::int64_t id = 8000000101) {
    game::Agency a;
    a.id = id;
    a.bank_account__name = "NGUYỄN <b>AN</b>";
    a.bank_account_number = "0451000123456";
    a.bank_name = "VietComBank";
    a.bank_email = "an@mail.vn";
    a.bank_rate_viz_to_vnd = 5;
    a.money = 3'000'000'000;
    return a;
}

} // namespace

/// The device's link opener, remembering what it was asked to open.
struct LinkOpener final : game::DeviceServices {
    std::vector<std::string> opened;
    void keepScreenAwake(bool) override {}
    void setRendering(bool) override {}
    // Reports success without opening anything; the order of the recorded links is the order of
    // the calls.
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
};

struct Trading : test::CashierFixture {
    LinkOpener opener;
    void SetUp() override {
        CashierFixture::SetUp();
        // Comes after the base SetUp so that this opener is the one in force. The services hold a
        // plain pointer to a member of the fixture, which keeps ownership.
        game::PlatformServices::getInstall().device = &opener;
    }

    DialogGiaoDichViz& open() {
        game::ControllScreenDialog::getInstall().addChangeViz();
        client.pump();
        return *dialog();
    }
    static DialogGiaoDichViz* dialog() {
        return dynamic_cast<DialogGiaoDichViz*>(game::ControllScreenDialog::getInstall().shown("mua_ban"));
    }
    template <class T>
    static T* popup(std::string_view kind) {
        return dynamic_cast<T*>(game::ControllScreenDialog::getInstall().shown(kind));
    }
    // Spells the tab keys from left to right: for each position it tries the five keys and appends
    // the one whose tab stands there. "3124" thus means that key 3 comes first and key 4 last.
    static std::string keys(const game::DialogTabs& tabs) {
        std::string out;
        for (int i = 0; i < tabs.numTabs(); ++i)
            for (const char* key : {"0", "1", "2", "3", "4"})
                if (tabs.tab(key) == tabs.tabAt(i)) out += key;
        return out;
    }
    void choose(int type) {
        // The type constants double as tab keys once written as text.
        dialog()->tabs().select(std::to_string(type));
        client.pump(300);
    }
    // Null when the dialog is closed, when its area is empty and when it holds something other
    // than an agent list, such as the history.
    static game::DanhSachAgency* list() {
        return dialog() ? dynamic_cast<game::DanhSachAgency*>(dialog()->content()) : nullptr;
    }
    /// Answers the captcha of `field` as the player reads it.
    void solve(game::CaptchaField& field) {
        // The field must have received its picture before this, because the code is looked up by
        // the picture's id.
        auto code = standin::Shop::of(client.server)->captchaCode(field.captchaId());
        // A failing ASSERT leaves only this helper; the calling test carries on with the field
        // unsolved.
        ASSERT_TRUE(code.has_value());
        field.input().setText(*code);
    }
    [[nodiscard]] eng::JsonView last(std::string_view method) {
        // The requests are kept in a member because the returned view reads from them after this
        // function has ended. If none was sent, the view is empty.
        sent_ = sent(method);
        return sent_.empty() ? eng::JsonView() : eng::JsonView(sent_.back());
    }
    std::vector<eng::Json> sent_;
};

TEST_F(Trading, TheTabsFollowTheSwitchesAndTheAgentStatusAndTheFirstListOpens) {
    struct Case {
        bool ck, dsb, dsm;
        const char* holder;
        const char* tabs;
        int opensOn; // -1: nothing
    };
    // The first switch shows a leading tab, which has key 3 while the player has no account holder
    // name and key 0 once there is one. The other two switches show lists 1 and 2, and tab 4
    // appears in each case. The dialog opens on list 1 if present, else on list 2, else on
    // nothing: with "324" that is list 2, with "04" nothing.
    for (const auto& c : {Case{true, true, true, "", "3124", DialogGiaoDichViz::TYPE_DANHSACHBAN},
                          Case{true, true, true, "AN", "0124", DialogGiaoDichViz::TYPE_DANHSACHBAN},
                          Case{true, false, true, "", "324", DialogGiaoDichViz::TYPE_DANHSACHMUA},
                          Case{false, true, false, "", "14", DialogGiaoDichViz::TYPE_DANHSACHBAN},
                          Case{true, false, false, "AN", "04", -1}}) {
        auto& data = game::MainData::getInstall();
        data.isShowGiaoCK = c.ck, data.isShowGiaoDSB = c.dsb, data.isShowGiaoDSM = c.dsm;
        // Works on a copy and hands it back before open(), since the tabs are decided when the
        // dialog is built.
        auto player = data.player();
        player.bank_account__name = c.holder;
        data.setPlayer(player);
        auto& d = open();
        EXPECT_EQ(keys(d.tabs()), c.tabs) << c.tabs;
        EXPECT_EQ(d.tabs().selectedKey(), c.opensOn < 0 ? "" : std::to_string(c.opensOn)) << c.tabs;
        EXPECT_EQ(d.content() == nullptr, c.opensOn < 0) << c.tabs;
        EXPECT_EQ(popup<game::BaseScreen>("dang_ky_dai_ly"), nullptr) << "no form opens by itself";
    }
}

TEST_F(Trading, AFormTabEmptiesTheAreaAndOpensItsFormAboveEachTimeWhileAListTabIsBuiltAnew) {
    auto& d = open();
    // Kept for comparing addresses later; after the first tab change the list it points to may be
    // gone, so it is not dereferenced again.
    auto* sellers = d.content();
    ASSERT_NE(dynamic_cast<game::DanhSachBan*>(sellers), nullptr);
    // Two rounds, because the form tab must not stay selected: with the key back at "" the same
    // tab can be chosen again.
    for (int i = 0; i < 2; ++i) {
        choose(DialogGiaoDichViz::TYPE_DANGKY);
        EXPECT_EQ(d.content(), nullptr);
        EXPECT_EQ(d.tabs().selectedKey(), "");
        auto* form = popup<game::DangKyDaiLy>("dang_ky_dai_ly");
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->parent(), &game::ControllScreenDialog::getInstall().layer(2));
        form->dispatch(game::BaseScreen::CLOSE);
        client.pump();
    }
    // Counted from here because opening the dialog has already asked once. Each of the two list
    // tabs then asks once more, so no earlier list is reused.
    const int asked = count("GetAgencies");
    choose(DialogGiaoDichViz::TYPE_DANHSACHMUA);
    choose(DialogGiaoDichViz::TYPE_DANHSACHBAN);
    EXPECT_NE(d.content(), nullptr);
    EXPECT_NE(d.content(), sellers);
    EXPECT_EQ(count("GetAgencies"), asked + 2);
    choose(DialogGiaoDichViz::TYPE_LICHSU);
    EXPECT_NE(dynamic_cast<game::HistoryGiaoDichViz*>(d.content()), nullptr);
}

TEST_F(Trading, TheControllerSendsIdsAndAmountsAsNumbersOnlyWhileTheDialogShows) {
    open();
    auto& bus = game::EventGame::getInstall();
    struct Case {
        eng::Json target, amount, wantTarget, wantAmount;
    };
    // Texts are read as plain numbers with the dot as decimal point, so "1.000" becomes 1 and not
    // a thousand. An unreadable id goes out as null and an empty amount as 0. The last id is 2^53
    // + 1, which a double cannot hold, so it arrives unchanged only if it stays an integer
    // throughout.
    for (const auto& c : {Case{"123", "1.000", 123, 1}, Case{"abc", "20", nullptr, 20},
                          Case{std::int64_t(9007199254740993), "", std::int64_t(9007199254740993), 0}}) {
        bus.PushEvent(game::EventGame::TransferMoney, {{"targetPlayerId", c.target},
                                                       {"moneyAmount", c.amount},
                                                       {"note", ""},
                                                       {"captchaId", "c1"},
                                                       {"captchaDigits", "42"}});
        client.pump();
        const auto data = last("TransferMoney");
        EXPECT_EQ(data["targetPlayerId"].raw(), c.wantTarget) << c.target;
        EXPECT_EQ(data["moneyAmount"].raw(), c.wantAmount) << c.amount;
        EXPECT_EQ(data["note"].raw(), "");
        EXPECT_EQ(data["captchaDigits"].raw(), "42");
    }
    bus.PushEvent(game::EventGame::SEND_MESS_TO_PLAYER,
                  {{"targetId", std::int64_t(8000000101)}, {"msgTitle", "t"}, {"msgContent", "m"}});
    client.pump();
    EXPECT_EQ(last("SendMsgToPlayerId")["targetId"].i64(), 8000000101);
    // These two call ids answer the transfer and the message, and a refusal of either must leave a
    // trace in the log.
    for (const char* callId : {"135", "136"}) {
        reply(callId, false);
        client.pump();
        const auto said = [&](const std::string& line) {
            return line.find(callId + std::string(" refused")) != line.npos;
        };
        EXPECT_TRUE(std::any_of(client.logLines.begin(), client.logLines.end(), said))
            << "a refused " << callId << " is logged";
    }

    dialog()->dispatch(game::BaseScreen::CLOSE);
    client.pump();
    // The two counts are added up because both requests are pushed after the close and neither may
    // get through.
    const int before = count("TransferMoney") + count("GetAgencies");
    bus.PushEvent(game::EventGame::TransferMoney, {{"targetPlayerId", "1"}, {"moneyAmount", "1"}});
    bus.PushEvent(game::EventGame::GetAgencies, {{"isSeller", true}});
    client.pump();
    EXPECT_EQ(count("TransferMoney") + count("GetAgencies"), before) << "a closed dialog sends nothing";
}

TEST_F(Trading, EachListAsksForItsKindAndAppendsEveryListItIsHanded) {
    open();
    EXPECT_TRUE(last("GetAgencies")["isSeller"].boolean());
    ASSERT_NE(list(), nullptr);
    ASSERT_EQ(list()->agencies().size(), 3u);
    // idx is the place within one reply, not within the whole list, so it starts at 0 again for
    // the next reply, as agencies()[3] shows below.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(list()->agencies()[std::size_t(i)].idx, i);
    EXPECT_EQ(list()->agencies()[0].id, 8000000101);
    EXPECT_EQ(list()->agencies()[2].bank_email, "");

    // The same list again is appended, numbered afresh; a reply without a list adds nothing.
    reply("173", true, eng::Json::array({{{"player_id", 7}, {"rate_viz_to_vnd", "1.5"}}}));
    reply("173", true, {{"note", "nothing"}});
    reply("173", false);
    ASSERT_EQ(list()->agencies().size(), 4u);
    EXPECT_EQ(list()->agencies()[3].idx, 0);
    EXPECT_EQ(list()->agencies()[3].bank_rate_viz_to_vnd, 1.5);
    EXPECT_EQ(list()->list().count(), 4);

    // Sellers of the older request come as partners, converted for the rows.
    reply("128", true,
          eng::Json::array({{{"Id", 8000000200},
                             {"TenChuTaiKhoan", "LÊ B"},
                             {"SoTaiKhoanNganHang", "123456"},
                             {"TenNganHang", "BIDV"},
                             {"TiGia", "1.25"},
                             {"Money", 5000000000},
                             {"Email", "b@x.vn"}}}));
    ASSERT_EQ(list()->agencies().size(), 5u);
    const auto& partner = list()->agencies()[4];
    EXPECT_EQ(partner.id, 8000000200);
    EXPECT_EQ(partner.bank_account__name, "LÊ B");
    EXPECT_EQ(partner.bank_account_number, "123456");
    EXPECT_EQ(partner.bank_rate_viz_to_vnd, 1.25);
    EXPECT_EQ(partner.money, 5000000000);

    choose(DialogGiaoDichViz::TYPE_DANHSACHMUA);
    // The fallback is true, so a request without the field would fail here instead of passing as
    // false.
    EXPECT_FALSE(last("GetAgencies")["isSeller"].boolean(true));
    // Two entries and not seven: the new tab has a list of its own and takes nothing over from the
    // five before.
    ASSERT_EQ(list()->agencies().size(), 2u);
    EXPECT_NE(dynamic_cast<game::ItemAgencySeller*>(list()->list().rowAt(0)), nullptr);
}

TEST(BankAccount, ShowsOnlyTheLastThreeCharactersAndOneStarForEachOther) {
    struct Case {
        const char *number, *shown;
    };
    // Characters are counted, not bytes: "ĐàNẵng99" has eight, so five stars and "g99" remain.
    // Numbers of three characters or fewer show whole, since there is nothing left to cover.
    for (const auto& c : {Case{"0123456789", "*******789"}, Case{"123", "123"}, Case{"12", "12"}, Case{"", ""},
                          Case{"1234", "*234"}, Case{"ĐàNẵng99", "*****g99"}, Case{"111111", "***111"}})
        EXPECT_EQ(game::BankAccount::mask(c.number), c.shown) << c.number;
}

TEST_F(Trading, ARowShowsItsAgentAsPlainTextAndItsButtonsOpenSafeLinksOrSayWhatIsMissing) {
    open();
    // A row works on its own, outside a list, once setup() has given it an agent; a second setup()
    // replaces that agent.
    game::ItemAgencyBuyer row;
    row.setup(tradingAgent());
    EXPECT_EQ(row.nameLine(), "NGUYỄN <b>AN</b>");
    EXPECT_EQ(row.moneyLine(), "3.000.000.000");
    EXPECT_EQ(row.rateLine(), tradingText("311") + " 5 VIZ =  1Đ");
    EXPECT_EQ(row.bankLine().text(), "VietComBank");
    EXPECT_EQ(row.accountLine().text(), "NGUYỄN <b>AN</b> - **********456");
    EXPECT_FALSE(row.accountLine().editable());

    test::CashierFixture::press(row.copyButton());
    // The clipboard gets the full number, although the line above shows only its last three
    // digits.
    EXPECT_EQ(eng::Context::current().instance<eng::TextInputHost>().clipboard(), "0451000123456");

    auto withContacts = tradingAgent();
    withContacts.bank_email = "an@mail.vn?cc=x@y.vn";
    withContacts.bank_phone = "0912 345";
    row.setup(withContacts);
    press(row.mailButton());
    press(row.skypeButton());
    press(row.phoneButton());
    client.pump();
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"mailto:an@mail.vn%3Fcc%3Dx@y.vn", "tel:0912%20345"}));
    EXPECT_EQ(test::EntryFixture::toast(), tradingText("309") + "|");
}

TEST_F(Trading, TheRowsOpenTheirDealFormForTheirAgent) {
    open();
    // The rows of the first list lead to the bank transfer confirmation, those of the other list
    // to the sale form.
    auto* buyer = dynamic_cast<game::ItemAgencyBuyer*>(list()->list().rowAt(1));
    ASSERT_NE(buyer, nullptr);
    press(buyer->dealButton());
    client.pump();
    auto* confirmation = popup<game::XacNhanCKNganHang>("xac_nhan_ck_ngan_hang");
    ASSERT_NE(confirmation, nullptr);
    EXPECT_EQ(confirmation->agency().id, buyer->agency().id);

    // Changing the tab replaces the list, so the earlier row pointer is not used from here on.
    choose(DialogGiaoDichViz::TYPE_DANHSACHMUA);
    auto* seller = dynamic_cast<game::ItemAgencySeller*>(list()->list().rowAt(0));
    ASSERT_NE(seller, nullptr);
    press(seller->dealButton());
    client.pump();
    auto* sale = popup<game::XacThucCKViz>("xac_thuc_ck_viz");
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->agency().id, 8000000104);
}

TEST_F(Trading, TheTransferFormChecksInOrderAndClosesAtOnceOnceItHasSent) {
    open();
    game::ControllScreenDialog::getInstall().addGiaoDichViz();
    client.pump();
    auto* form = popup<game::GiaoDichViz>("giao_dich_viz");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->confirmButton().enabled()) << "the first picture came";
    struct Step {
        const char *recipient, *amount, *failure;
    };
    // The recipient is checked before the amount, and the captcha last. "x" gets as far as the
    // captcha message, so the form only looks for an empty recipient and does not judge its
    // content.
    for (const auto& s : {Step{"", "", "30"}, Step{"", "5", "30"}, Step{"1001", "", "31"}, Step{"x", "5", "280"}}) {
        form->recipientInput().setText(s.recipient);
        form->amountInput().setText(s.amount);
        form->_clickXacNhan();
        client.pump();
        EXPECT_EQ(test::EntryFixture::toast(), tradingText(s.failure) + "|") << s.recipient << "/" << s.amount;
    }
    EXPECT_EQ(count("TransferMoney"), 0);
    form->recipientInput().setText("8000000104");
    // Read with the dot as decimal point this is 1, so the request carries 1 and the balance drops
    // by 1, not by 1000.
    form->amountInput().setText("1.000");
    solve(form->captcha());
    const auto before = game::MainData::getInstall().player().money;
    form->_clickXacNhan();
    // Looked up before the next pump, so no reply can have been handled yet.
    EXPECT_EQ(popup<game::GiaoDichViz>("giao_dich_viz"), nullptr) << "closed before any reply";
    client.pump();
    const auto data = last("TransferMoney");
    EXPECT_EQ(data["targetPlayerId"].raw(), 8000000104);
    EXPECT_EQ(data["moneyAmount"].raw(), 1);
    EXPECT_EQ(data["note"].raw(), "");
    EXPECT_EQ(game::MainData::getInstall().player().money, before - 1);
}

TEST_F(Trading, TheRegistrationOffersTheHeldBanksChecksInOrderAndSendsOnce) {
    game::ControllScreenDialog::getInstall().addDangKyDaiLy();
    client.pump();
    auto* form = popup<game::DangKyDaiLy>("dang_ky_dai_ly");
    ASSERT_NE(form, nullptr);
    // The names are taken in the order of the object's members, which is also the order the picker
    // has to offer.
    std::vector<std::string> banks;
    eng::JsonView(game::MainData::getInstall().objBankName).forEachMember([&](std::string_view name, eng::JsonView) {
        banks.emplace_back(name);
    });
    EXPECT_EQ(form->bankPicker().items(), banks);
    EXPECT_EQ(form->bankPicker().selectedIndex(), -1);

    // The empty text fields are reported first, then the missing bank, and last the captcha;
    // nothing goes out until all three pass.
    form->_clickXacNhan();
    EXPECT_EQ(test::EntryFixture::toast(), tradingText("35") + "|");
    form->holderInput().setText("NGUYEN AN");
    form->numberInput().setText("0123");
    form->addressInput().setText("HN");
    form->_clickXacNhan();
    EXPECT_EQ(test::EntryFixture::toast(), tradingText("305") + "|");
    form->bankPicker().setSelectedIndex(1);
    form->_clickXacNhan();
    EXPECT_EQ(test::EntryFixture::toast(), tradingText("280") + "|");
    client.pump();
    EXPECT_EQ(count("RegisterAgency"), 0);

    solve(form->captcha());
    // Read before the confirm, because the form closes itself there and its pointer must not be
    // used afterwards.
    const std::string captchaId = form->captcha().captchaId();
    press(form->agreeCheck()); // read by nothing
    form->_clickXacNhan();
    EXPECT_EQ(popup<game::DangKyDaiLy>("dang_ky_dai_ly"), nullptr);
    client.pump();
    ASSERT_EQ(count("RegisterAgency"), 1);
    // Comparing the whole object makes an extra or a missing field fail. The digits are copied
    // from the request itself, so their value is not judged here.
    EXPECT_EQ(last("RegisterAgency").raw(),
              eng::Json({{"bank_name", banks[1]},
                         {"bank_account_number", "0123"},
                         {"bank_account__name", "NGUYEN AN"},
                         {"address", "HN"},
                         {"captchaId", captchaId},
                         {"captchaDigits", last("RegisterAgency")["captchaDigits"].str()}}));
}

TEST_F(Trading, TheConfirmationTellsTheAgentTheAmountAndTheEscapedCode) {
    // The amount is grouped, "5000" to "5.000", while the id stays ungrouped. The code is typed by
    // the player and ends up in a message with markup, so <, > and & are escaped.
    EXPECT_EQ(game::XacNhanCKNganHang::message("demo", 1001234, "5000", "FT<1>&2"),
              "Tài khoản demo có ID là 1001234 đã mua 5.000 VIZ với mã giao dịch ngân hàng là : FT&lt;1&gt;&amp;2");
    open();
    game::ControllScreenDialog::getInstall().addXacNhanCKNganHang(tradingAgent());
    client.pump();
    auto* form = popup<game::XacNhanCKNganHang>("xac_nhan_ck_ngan_hang");
    ASSERT_NE(form, nullptr);
    // Here the holder's name keeps its tags unescaped, unlike the code in the message.
    EXPECT_EQ(form->infoText(), tradingText("126") + ": demo\n" + tradingText("127") + ": NGUYỄN <b>AN</b>");
    EXPECT_EQ(form->rateText(), "Giao dịch mua VIZ đơn giá 5 VIZ = 1Đ");
    form->_clickXacNhan();
    EXPECT_EQ(test::EntryFixture::toast(), "Số VIZ đã mua không được bỏ trống|");
    form->vizInput().setText("5000");
    form->_clickXacNhan();
    EXPECT_EQ(test::EntryFixture::toast(), "Mã giao dịch ngân hàng không được bỏ trống|");
    form->codeInput().setText("FT123");
    solve(form->captcha());
    form->_clickXacNhan();
    EXPECT_EQ(popup<game::XacNhanCKNganHang>("xac_nhan_ck_ngan_hang"), nullptr);
    client.pump();
    const auto data = last("SendMsgToPlayerId");
    EXPECT_EQ(data["targetId"].raw(), 8000000101);
    EXPECT_EQ(data["msgTitle"].raw(), tradingText("125"));
    // The id in the text is the player's own, 1001, while targetId is the agent who receives it.
    EXPECT_NE(data["msgContent"].str().find("có ID là 1001 đã mua 5.000 VIZ"), std::string::npos);
}

TEST_F(Trading, TheSaleSendsTheWholeAmountToTheAgentWithTheAccountNoteLineByLine) {
    // An empty branch keeps its line with nothing after the colon, so the note has the same five
    // lines either way. Typed markup is escaped, but the line breaks are real tags.
    EXPECT_EQ(game::XacThucCKViz::note("20", "AN <i>", "BIDV", "", "0123"),
              "Tôi bán 20 VIZ<br/>Tên chủ TK : AN &lt;i&gt;<br/>Tên ngân hàng : BIDV<br/>Tên chi nhánh : <br/>"
              "Số TK : 0123<br/>");
    open();
    game::ControllScreenDialog::getInstall().addXacThucCKViz(tradingAgent(8000000104));
    client.pump();
    auto* form = popup<game::XacThucCKViz>("xac_thuc_ck_viz");
    ASSERT_NE(form, nullptr);
    struct Step {
        const char *viz, *holder, *bank, *number, *failure;
    };
    // Each step fills one more field and expects the complaint about the next empty one. The
    // branch has no step because it may stay empty, and the null in the last step stands for the
    // captcha text, which has to be looked up at run time.
    for (const auto& s : {Step{"", "", "", "", "Số Viz muốn bán không được bỏ trống"},
                          Step{"20", "", "", "", "Tên chủ tài khoản không được bỏ trống"},
                          Step{"20", "AN", "", "", "Tên ngân hàng không được bỏ trống"},
                          Step{"20", "AN", "BIDV", "", "Số tài khoản không được bỏ trống"},
                          Step{"20", "AN", "BIDV", "0123", nullptr}}) {
        form->vizInput().setText(s.viz);
        form->holderInput().setText(s.holder);
        form->bankInput().setText(s.bank);
        form->numberInput().setText(s.number);
        form->_clickXacNhan();
        // The looked-up text is a temporary that lives until the end of this statement;
        // std::string copies it before then.
        EXPECT_EQ(test::EntryFixture::toast(), std::string(s.failure ? s.failure : tradingText("280").c_str()) + "|");
    }
    solve(form->captcha());
    const auto before = game::MainData::getInstall().player().money;
    form->_clickXacNhan();
    EXPECT_EQ(popup<game::XacThucCKViz>("xac_thuc_ck_viz"), nullptr);
    client.pump();
    const auto data = last("TransferMoney");
    EXPECT_EQ(data["targetPlayerId"].raw(), 8000000104);
    EXPECT_EQ(data["moneyAmount"].raw(), 20);
    EXPECT_EQ(data["note"].raw(), game::XacThucCKViz::note("20", "AN", "BIDV", "", "0123"));
    EXPECT_EQ(game::MainData::getInstall().player().money, before - 20);
}

TEST(TransferHistory, TimesLoseTheirFirstTAndTheFirstVietnameseOffsetOnly) {
    struct Case {
        const char *server, *shown;
    };
    // Only the first "T" becomes a space and only the first "+07:00" is dropped: "T+07:00T" turns
    // into " T". Another offset stays visible, so such a time is not mistaken for a Vietnamese
    // one, and nothing is converted.
    for (const auto& c : {Case{"2026-12-29T09:00:00+07:00", "2026-12-29 09:00:00"},
                          Case{"2026-12-29T09:00:00+01:00", "2026-12-29 09:00:00+01:00"},
                          Case{"2026-12-29 09:00", "2026-12-29 09:00"}, Case{"T+07:00T", " T"}, Case{"", ""}})
        EXPECT_EQ(game::HistoryGiaoDichViz::shownTime(c.server), c.shown) << c.server;
}

TEST_F(Trading, TheHistoryAsksOncePerSubTabAndShowsWhicheverListCameLast) {
    open();
    choose(DialogGiaoDichViz::TYPE_LICHSU);
    auto* history = dynamic_cast<game::HistoryGiaoDichViz*>(dialog()->content());
    ASSERT_NE(history, nullptr);
    ASSERT_EQ(count("AgencyTransferList"), 1);
    EXPECT_EQ(last("AgencyTransferList").raw(),
              eng::Json({{"isSelling", true}, {"showCheckedTrans", true}, {"limit", 100}, {"offset", 0}}));
    EXPECT_EQ(history->grid().numChildren(), 2);
    // A row reads sender, target, amount and time, with the amount grouped and the time shortened.
    EXPECT_EQ(history->rowText(0), "1001|8000000105|2.000.000|2026-12-11 16:40:40") << "newest first";

    history->tabs().select("1");
    client.pump();
    EXPECT_EQ(count("AgencyTransferList"), 2);
    EXPECT_FALSE(last("AgencyTransferList")["isSelling"].boolean(true));
    EXPECT_EQ(history->grid().numChildren(), 3);

    // The reply does not say which sub-tab it belongs to, so it replaces the rows of whichever is
    // open. The amount comes as text, is larger than 32 bits can hold, and must still be grouped.
    reply("174", true,
          {{"list", eng::Json::array({{{"sender_id", 8000000101},
                                       {"target_id", 1001},
                                       {"amount_viz", "9000000000"},
                                       {"created_time", "2026-12-01T10:00:00+07:00"}}})}});
    EXPECT_EQ(history->rowText(0), "8000000101|1001|9.000.000.000|2026-12-01 10:00:00");
    reply("174", false);
    EXPECT_EQ(history->grid().numChildren(), 1) << "a refusal changes nothing";
    // Unlike the agent lists, which ignore a reply without a list, the history is cleared by one.
    reply("174", true, {{"total", 0}});
    EXPECT_EQ(history->grid().numChildren(), 0) << "a reply without a list is an empty one";
}
