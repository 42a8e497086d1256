#include "engine/ui/TextInput.h"
#include "engine/app/Headless.h"
#include "engine/core/Context.h"
#include "engine/display/Quad.h"
#include "engine/text/Utf8.h"
#include "engine/ui/TextInputHost.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;
using namespace platform;

/// A stage with one focused input on it, counting the changes the player makes.
struct InputFixture : ::testing::Test {
    Context ctx;
    Headless h;
    Ref<TextInput> input = h.stage().addChild<TextInput>(TextFormat{}, 300);
    int changes = 0, enters = 0;

    InputFixture() {
        input->setPosition(100, 100);
        input->listen(*input, events::CHANGE, [this](const Event&) { ++changes; });
        input->listen(*input, events::ENTER, [this](const Event&) { ++enters; });
        input->focus();
    }
    /// Types as the system does: each character of `text` committed on its own.
    void typeEach(std::u32string_view text) {
        for (char32_t c : text) h.type(utf8::encode(std::u32string(1, c)));
    }
    void backspaces(int n) {
        for (int i = 0; i < n; ++i) h.key(KeyBackspace);
    }
    TextInputHost& host() { return ctx.instance<TextInputHost>(); }
};

TEST_F(InputFixture, RestrictionAndMaximumLengthLimitTypingOnly) {
    struct Case {
        std::string restrict;
        int max;
        std::u32string typed;
        std::string shown;
    } cases[] = {
        {"+0-9", 0, U"+84 912-abc 345", "+84912345"},
        {"A-Za-z0-9", 0, U"Nguyễn_Văn 1", "NguynVn1"},
        {"0-9", 0, U"12a3", "123"},
        {"^0-9", 0, U"a1b2 c", "ab c"},
        {"a\\-z", 0, U"abz-", "az-"},
        {"", 4, U"123456", "1234"},
        {"0-9", 3, U"1a2b3c4", "123"},
    };
    for (const auto& c : cases) {
        input->setText("");
        input->setRestrict(c.restrict);
        input->setMaxChars(c.max);
        typeEach(c.typed);
        EXPECT_EQ(input->text(), c.shown) << c.restrict << " " << c.max;
    }
    // Text from code is neither restricted nor cut, and is no change of the player's.
    changes = 0;
    input->setRestrict("0-9");
    input->setMaxChars(4);
    input->setText("abc 123456");
    EXPECT_EQ(input->text(), "abc 123456");
    EXPECT_EQ(changes, 0);
    h.type("7");
    EXPECT_EQ(input->text(), "abc 123456");
    EXPECT_EQ(changes, 0);
    // Over the limit, replacing a selection still fits.
    input->setText("12");
    input->selectAll();
    h.type("98765");
    EXPECT_EQ(input->text(), "9876");
    EXPECT_EQ(changes, 1);
    // A paste is filtered and cut like typing.
    host().setClipboard("+1 2x34567");
    input->setText("");
    h.key(KeyV, ModCtrl);
    EXPECT_EQ(input->text(), "1234");
}

TEST_F(InputFixture, VietnameseInputMethodsThatSendBackspaces) {
    input->setMaxChars(14);
    // Telex with backspaces: "ee" becomes "ê", "x" adds a tilde, "j" a dot, "s" after a word an acute.
    typeEach(U"Nguye");
    backspaces(1), typeEach(U"ê");
    backspaces(1), typeEach(U"ễ");
    typeEach(U"n Thi");
    backspaces(1), typeEach(U"ị");
    typeEach(U" Anh");
    backspaces(3), typeEach(U"Ánh");
    EXPECT_EQ(input->text(), "Nguyễn Thị Ánh");
    // Marks typed on their own join the letter before them.
    input->setMaxChars(0);
    input->setText("Nguye");
    typeEach(U"\u0302\u0303n");
    EXPECT_EQ(input->text(), "Nguyễn");
}

TEST_F(InputFixture, CompositionIsShownApartUntilCommitted) {
    input->setText("Xin ");
    h.stage().composition("cha", 3);
    EXPECT_EQ(input->text(), "Xin ");
    EXPECT_EQ(input->composition(), "cha");
    EXPECT_EQ(input->field().text(), "Xin cha");
    // Keys belong to the input method while it composes.
    h.key(KeyBackspace);
    EXPECT_EQ(input->text(), "Xin ");
    h.stage().composition("chào", 4);
    h.stage().composition("", 0);
    h.type("chào");
    h.key(KeyEnter); // the key that confirmed the composition, in the same turn
    EXPECT_EQ(input->text(), "Xin chào");
    EXPECT_EQ(input->composition(), "");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(enters, 0);
    h.advance(16);
    h.key(KeyEnter);
    EXPECT_EQ(enters, 1);
    // Composing over a selection replaces it.
    input->select(0, 3);
    h.stage().composition("Ch", 2);
    h.type("Chào");
    EXPECT_EQ(input->text(), "Chào chào");
}

TEST_F(InputFixture, PasswordIsMaskedAndCannotBeCopied) {
    input->setPassword(true);
    typeEach(U"mật khẩu");
    EXPECT_EQ(input->text(), "mật khẩu");
    EXPECT_EQ(input->field().text(), "••••••••");
    host().setClipboard("before");
    h.key(KeyA, ModCtrl);
    h.key(KeyC, ModCtrl);
    h.key(KeyX, ModCtrl);
    EXPECT_EQ(host().clipboard(), "before");
    EXPECT_EQ(input->text(), "mật khẩu");
    EXPECT_EQ(input->selectedText(), "");
    // Without the mask the same keys copy and cut.
    input->setPassword(false);
    h.key(KeyA, ModCtrl);
    h.key(KeyX, ModCtrl);
    EXPECT_EQ(host().clipboard(), "mật khẩu");
    EXPECT_EQ(input->text(), "");
}

TEST_F(InputFixture, CaretAndSelectionByKeys) {
    input->setText("một hai ba");
    EXPECT_EQ(input->caret(), 10);
    h.key(KeyLeft);
    h.key(KeyLeft, ModShift);
    EXPECT_EQ(input->selectedText(), "b");
    h.key(KeyHome, ModShift);
    EXPECT_EQ(input->selectedText(), "một hai b");
    h.key(KeyRight); // collapses to the selection's end
    EXPECT_EQ(input->caret(), 9);
    h.key(KeyLeft, ModCtrl);
    EXPECT_EQ(input->caret(), 8);
    h.key(KeyBackspace, ModCtrl);
    EXPECT_EQ(input->text(), "một ba");
    h.key(KeyDelete);
    EXPECT_EQ(input->text(), "một a");
    h.key(KeyEnd);
    h.key(KeyBackspace);
    EXPECT_EQ(input->text(), "một ");
    EXPECT_EQ(changes, 3);
    // Enter: an event on one line, a line break on several.
    h.key(KeyEnter);
    EXPECT_EQ(enters, 1);
    input->setMultiline(true);
    h.key(KeyEnter);
    h.type("hai");
    EXPECT_EQ(input->text(), "một \nhai");
    EXPECT_EQ(enters, 1);
    h.key(KeyUp); // to the first line, under the end of "hai"
    EXPECT_GT(input->caret(), 0);
    EXPECT_LT(input->caret(), 4);
}

TEST_F(InputFixture, PointerSelectsAndReadOnlyMarkupCopiesPlainText) {
    input->setMarkup(Markup("<b>Xin</b> chào <font color='#FF0000'>bạn</font>"));
    EXPECT_FALSE(input->editable());
    const Rect b = input->boundsIn(nullptr);
    const float y = b.y + b.height / 2;
    h.drag({b.x + 1, y}, {b.x + b.width - 2, y});
    EXPECT_EQ(input->selectedText(), "Xin chào bạn");
    h.key(KeyC, ModCtrl);
    EXPECT_EQ(host().clipboard(), "Xin chào bạn");
    h.type("x");
    h.key(KeyBackspace);
    EXPECT_EQ(input->text(), "Xin chào bạn");
    EXPECT_EQ(changes, 0);
    // A press in the middle puts the caret between characters, near the press.
    input->setText("aaaa");
    input->setEditable(true);
    const float mid = b.x + input->field().x() + input->field().layout().caretX(2) + 1;
    h.tap({mid, y});
    EXPECT_EQ(input->caret(), 2);
    EXPECT_EQ(input->selectionBegin(), input->selectionEnd());
    // Two presses in one place select the word under them; a later one only places the caret.
    input->setText("một hai ba");
    const float inHai = b.x + input->field().x() + input->field().layout().caretX(5) + 1;
    h.tap({inHai, y});
    h.tap({inHai, y});
    EXPECT_EQ(input->selectedText(), "hai");
    h.advance(1000);
    h.tap({inHai, y});
    EXPECT_EQ(input->selectedText(), "");
}

TEST_F(InputFixture, FocusStartsAndStopsTheSystemInput) {
    EXPECT_TRUE(host().active());
    int focusOut = 0;
    input->listen(*input, events::FOCUS_OUT, [&](const Event&) { ++focusOut; });
    h.tap({1000, 600}); // elsewhere
    EXPECT_FALSE(input->focused());
    EXPECT_FALSE(host().active());
    EXPECT_EQ(focusOut, 1);
    h.type("x");
    EXPECT_EQ(input->text(), "");
    ASSERT_TRUE(h.tap(*input));
    EXPECT_TRUE(input->focused());
    EXPECT_TRUE(host().active());
    // Leaving the stage while focused gives the system input back.
    input->removeFromParent();
    EXPECT_FALSE(host().active());
}

TEST_F(InputFixture, TabGoesRoundTheShownFieldsOfItsForm) {
    // A form of a name, a hidden field, a read-only one and a password, beside the fixture's own
    // input, which is of no form.
    auto form = h.stage().addChild<Node>();
    auto name = form->addChild<TextInput>(TextFormat{}, 200);
    auto box = form->addChild<Node>();
    auto hidden = box->addChild<TextInput>(TextFormat{}, 200);
    hidden->setVisible(false);
    auto shown = box->addChild<TextInput>(TextFormat{}, 200);
    shown->setEditable(false);
    auto password = box->addChild<TextInput>(TextFormat{}, 200);
    password->setPassword(true);
    name->setText("demo");
    name->focus();
    h.type("x");
    h.key(KeyTab);
    EXPECT_TRUE(password->focused());
    h.type("secret");
    EXPECT_EQ(password->text(), "secret");
    EXPECT_EQ(name->text(), "demox");
    h.key(KeyTab);
    EXPECT_TRUE(name->focused());
    EXPECT_EQ(name->selectedText(), "demox") << "the field comes back selected, to be typed over";
    h.key(KeyTab, ModShift);
    EXPECT_TRUE(password->focused());
    // A field alone keeps the keyboard: the stage's other fields are another form's.
    input->focus();
    h.key(KeyTab);
    EXPECT_TRUE(input->focused());
}

TEST_F(InputFixture, LongTextScrollsToKeepTheCaretInView) {
    // A short text keeps its alignment; one longer than the box runs from its start.
    TextFormat centred;
    centred.align = Align::Center;
    input->setFormat(centred);
    input->setText("ab");
    const auto& line = input->field().layout().lines()[0];
    EXPECT_NEAR(line.x, (input->field().boxWidth() - line.width) / 2, 0.01f);
    input->resize(100, 0);
    typeEach(U"một câu dài hơn hộp của nó rất nhiều");
    const Rect box = input->boundsIn(nullptr);
    // The caret sits inside the box at the end, and the start has scrolled out.
    auto* content = input->field().parent();
    EXPECT_LT(content->x(), -50);
    const float caretX = input->field().layout().caretX(input->caret()) + content->x();
    EXPECT_GE(caretX, 0);
    EXPECT_LE(caretX, box.width);
    h.key(KeyHome);
    EXPECT_FLOAT_EQ(content->x(), 0);
    // A read-only multi-line text in a fixed box scrolls by the wheel, and no further than its end.
    input->setMultiline(true);
    input->resize(300, 100);
    input->setMarkup(Markup("1<br/>2<br/>3<br/>4<br/>5<br/>6<br/>7<br/>8"));
    // Its size is its box, whatever it scrolls inside.
    EXPECT_FLOAT_EQ(input->height(), 100);
    const Point centre = Headless::centreOf(*input);
    h.stage().wheel(centre, 0, -1);
    EXPECT_LT(content->y(), -50);
    h.stage().wheel(centre, 0, -10);
    EXPECT_FLOAT_EQ(content->y(), 100 - 4 - input->field().textHeight());
    h.stage().wheel(centre, 0, 10);
    EXPECT_FLOAT_EQ(content->y(), 0);
}
