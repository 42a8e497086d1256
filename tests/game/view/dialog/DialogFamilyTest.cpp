/*
 * Covers the small parts that the game's dialogs share: the check for empty fields, the captcha
 * block, the tab strip, the tile grid and the table row. Most of it concerns the captcha block,
 * which asks the server for a picture when its form opens and holds the form's confirm button back
 * until the answer. Replies reach it in two ways: client.pump() lets the test server answer, while
 * feed() hands a message straight to ClientToServer and takes effect at once. The other parts are
 * built and read directly.
 */
#include "game/view/CashierFixture.h"

#include "engine/ui/Radio.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/server/ClientToServer.h"
#include "game/view/dialog/CaptchaField.h"
#include "game/view/dialog/ColumnRow.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/dialog/FormCheck.h"
#include "game/view/dialog/TileGrid.h"

#include <gtest/gtest.h>

using game::CaptchaField;

namespace {

std::string familyText(const char* id) { return game::ControllLanguage::getInstall().getData(id); }

/// A protected form as the dialogs build one: the captcha block governing a confirm button.
struct Form {
    eng::Ref<game::BaseScreen> view = eng::make<game::BaseScreen>();
    eng::Ref<CaptchaField> captcha;
    eng::Ref<eng::Button> confirm = eng::make<eng::Button>();
    // Without options the form follows the waiting rule; the retrying rule has to be asked for.
    // The button is handed to govern(), which lets the captcha block switch it on and off.
    explicit Form(CaptchaField::Options options = {}) {
        captcha = view->addChild<CaptchaField>(std::move(options));
        view->addChild(confirm);
        captcha->govern(*confirm);
    }
    // Putting the view on the stage counts as the opening: right after it the captcha is already
    // waiting for its picture.
    void show(test::EntryFixture& client) { client.headless.stage().addChild(view); }
};

// Writes the message out as JSON text and passes it through the socket's own handler, so parsing
// and dispatch by callId are part of the test.
void feed(const eng::Json& message) {
    game::ClientToServer::getInstall().handleWebSocketMessage(eng::writeJson(message));
}
// A failed reply to the captcha request, matched by callId 139.
const eng::Json kRefused = {{"success", false}, {"callId", "139"}, {"error", {{"message", "busy"}}}};

} // namespace

TEST(FormCheck, TheFirstEmptyFieldInOrderFailsAndBlanksCountAsFilled) {
    struct Case {
        const char *name, *phone, *address, *failure;
    };
    // Each field brings the text id to show when it is empty, and the first one missing wins. With
    // only the name filled the result is "27", although the address is empty too. Single blanks
    // pass, as nothing is trimmed.
    for (const auto& c : {Case{"", "", "", "26"}, Case{"An", "", "", "27"}, Case{"", "0912", "", "26"},
                          Case{"An", "0912", "", "28"}, Case{" ", " ", " ", ""}}) {
        const auto check = game::FormCheck().require(c.name, "26").require(c.phone, "27").require(c.address, "28");
        EXPECT_EQ(check.firstFailure(), c.failure) << c.name << "|" << c.phone << "|" << c.address;
    }
}

using CaptchaTest = test::CashierFixture;

TEST_F(CaptchaTest, OpeningAsksOnceAndConfirmWaitsForThePicture) {
    Form form;
    form.show(client);
    EXPECT_TRUE(form.captcha->waiting());
    EXPECT_FALSE(form.confirm->enabled());
    // A tap while the request is under way is dropped, so the count after the pump is still 1.
    form.captcha->_clickRefesh(); // before the reply: nothing more
    client.pump();
    EXPECT_EQ(count("createCaptcha"), 1);
    EXPECT_TRUE(form.confirm->enabled());
    EXPECT_FALSE(form.captcha->captchaId().empty());
    EXPECT_FALSE(form.captcha->pngImage().empty());
    // The answer is typed before the refresh to show that a successful new picture leaves it
    // alone; a refusal under the retrying rule does clear it.
    form.captcha->input().setText("12 ab");
    form.captcha->_clickRefesh(); // after it: another, and the typed answer stays
    client.pump();
    EXPECT_EQ(count("createCaptcha"), 2);
    EXPECT_EQ(form.captcha->answer(), "12 ab");
}

TEST_F(CaptchaTest, AReplyThatAnotherFormAskedForIsTakenByBoth) {
    Form first, second;
    first.show(client);
    client.pump();
    const std::string before = first.captcha->captchaId();
    // The reply to the second form's request also reaches the first, whose id changes with it.
    // Both forms end up on the same captcha.
    second.show(client);
    client.pump();
    EXPECT_NE(first.captcha->captchaId(), before);
    EXPECT_EQ(first.captcha->captchaId(), second.captcha->captchaId());
    EXPECT_TRUE(first.confirm->enabled() && second.confirm->enabled());
}

TEST_F(CaptchaTest, UnderTheWaitingRuleARefusalLeavesConfirmOffAndTapsAskNothing) {
    // Only the next request is refused, so the form opened later gets its picture.
    client.server.refuseNext("createCaptcha", "busy");
    Form form;
    form.show(client);
    client.pump();
    EXPECT_FALSE(form.confirm->enabled());
    // After the refusal a tap sends nothing and the count stays at 1, so under this rule the only
    // way on is to open the form anew.
    form.captcha->_clickRefesh();
    client.pump();
    EXPECT_EQ(count("createCaptcha"), 1);
    Form reopened; // a new opening asks again
    reopened.show(client);
    client.pump();
    EXPECT_EQ(count("createCaptcha"), 2);
    EXPECT_TRUE(reopened.confirm->enabled());
}

TEST_F(CaptchaTest, UnderTheRetryingRuleRefusalsAskAgainAtMostThreeTimesInARow) {
    Form form({.onFailure = CaptchaField::OnFailure::Retry});
    // With the connection closed the test server cannot answer, so the test decides exactly how
    // many refusals arrive.
    game::ClientToServer::getInstall().disconnect(); // the requests go nowhere; the replies are fed in
    form.show(client);
    form.captcha->input().setText("1234");
    // The opening request and three retries make four requests. Refusals one to three each start
    // the next request and clear the typed answer; the fourth starts none.
    for (int retry = 1; retry <= 3; ++retry) {
        feed(kRefused);
        EXPECT_TRUE(form.captcha->waiting()) << retry; // asked again at once
        EXPECT_EQ(form.captcha->answer(), "") << retry;
    }
    feed(kRefused);
    EXPECT_FALSE(form.captcha->waiting()); // the bound: ready, and only a tap asks
    // The button comes on although no picture ever arrived, the opposite of the waiting rule.
    EXPECT_TRUE(form.confirm->enabled());
    form.captcha->_clickRefesh();
    EXPECT_TRUE(form.captcha->waiting());
    // The id is taken even though the picture data is not valid base64.
    feed({{"success", true}, {"callId", "139"}, {"data", {{"CaptchaId", "c9"}, {"PngImage", "not base64!"}}}});
    EXPECT_FALSE(form.captcha->waiting()); // a picture that cannot be read still readies the form
    EXPECT_EQ(form.captcha->captchaId(), "c9");
    feed({{"method", "createCaptcha"}, {"data", {{"CaptchaId", "push"}}}}); // pushes are not replies
    EXPECT_EQ(form.captcha->captchaId(), "c9");
}

TEST_F(CaptchaTest, AnEmptyAnswerShowsItsTextAndAnyOtherPasses) {
    Form form;
    form.show(client);
    // Nothing has been pumped yet, so the check looks at the typed answer alone and not at whether
    // a picture is there. It shows its own toast, and the caller only has to stop on false.
    EXPECT_FALSE(form.captcha->checkAnswer());
    EXPECT_EQ(client.toast(), familyText("280") + "|");
    // A blank passes, in line with FormCheck.
    form.captcha->input().setText(" ");
    EXPECT_TRUE(form.captcha->checkAnswer());
}

TEST(DialogTabs, TheChosenTabIsDisabledAndEveryChangeIsRaised) {
    test::ClientFixture client;
    auto tabs = eng::make<game::DialogTabs>(game::DialogTabs::large(), 4);
    tabs->addTab("0", "Một");
    tabs->addTab("2", "Hai");
    int changes = 0;
    // The first tab added is chosen by itself. The listener comes after that, so the count covers
    // only the calls to select below.
    tabs->addListener(client.context.instance<eng::Owner>(), eng::events::CHANGE,
                      [&](const eng::Event&) { ++changes; });
    EXPECT_EQ(tabs->selectedKey(), "0");
    EXPECT_FALSE(tabs->tab("0")->enabled());
    tabs->select("2");
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(tabs->tab("0")->enabled());
    EXPECT_FALSE(tabs->tab("2")->enabled());
    // Choosing the current tab again must raise nothing, or listeners would rebuild their content
    // for no change.
    tabs->select("2");
    EXPECT_EQ(changes, 1);
}

TEST(TileGrid, PagesColumnsOfTilesAndAChoiceCanBeCleared) {
    test::ClientFixture client;
    // Four tiles of 217 with gaps of 20 take 928 of the 1136 across, and a fifth would need 1165.
    // Two of 253 fit into the height of 570 but three do not. That makes 8 tiles a page, so 21
    // tiles need 3 pages.
    auto grid = eng::make<game::TileGrid>(game::TileGrid::pagedColumns(20, 10), 1136, 570);
    for (int i = 0; i < 21; ++i) {
        auto tile = eng::make<eng::Radio>();
        tile->resize(217, 253);
        grid->addTile(tile);
    }
    // The page count and the tile positions are read only after this call, once all tiles are in.
    grid->refresh();
    EXPECT_EQ(grid->pageCount(), 3);                                // four columns of two a page
    EXPECT_EQ(grid->childAt(1)->y() > grid->childAt(0)->y(), true); // a column fills downwards first
    EXPECT_EQ(grid->chosenIndex(), -1);
    grid->group().setSelectedIndex(5);
    EXPECT_EQ(grid->chosenIndex(), 5);
    grid->clearChoice();
    EXPECT_EQ(grid->chosen(), nullptr);
    grid->clearTiles();
    EXPECT_EQ(grid->numChildren(), 0);
}

TEST(ColumnRow, TheHeaderHidesItsBackgroundAndButton) {
    test::ClientFixture client;
    // Four widths make four columns, so the fifth text has no place and column(4) reads as empty
    // instead of failing.
    auto row = eng::make<game::ColumnRow>(835, 48, std::vector<float>{200, 200, 200, 200}, "ScreenDialogNewBgRow");
    row->setButton(eng::make<eng::Button>());
    row->setColumns({"a", "b", "c", "d", "e"});
    EXPECT_EQ(row->column(3), "d");
    EXPECT_EQ(row->column(4), "");
    // The button is set beforehand, so this shows that turning a row into a header hides a button
    // it already has.
    row->setHeader(true);
    EXPECT_FALSE(row->button()->visible());
}
