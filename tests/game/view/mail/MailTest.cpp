/*
 * Checks the mailbox dialog, where a chat with the operators and the messages of the inbox share
 * one list. Row 0 of that list is the chat and the messages follow it, so a message's place in the
 * list is one more than its place in the results. Choosing a row swaps the chat for the reading
 * pane, and a list reply rebuilds the rows and returns to the chat. A sent chat line appears
 * before the server has answered and is taken back if refused, so the tests compare the chat
 * before and after pumping.
 */
#include "game/view/CashierFixture.h"

#include "engine/ui/List.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/mail/ChatBubble.h"
#include "game/view/mail/DialogMail.h"
#include "game/view/mail/MailFeedbackAdmin.h"
#include "game/view/mail/MailItem.h"
#include "game/view/mail/MailReadItem.h"

#include <gtest/gtest.h>

struct Mailbox : test::CashierFixture {
    // Pumping lets the replies for the list and the chat arrive, so the tests start from a filled
    // dialog.
    game::DialogMail& open() {
        game::ControllScreenDialog::getInstall().addDialogMail();
        client.pump();
        return *mail();
    }
    static game::DialogMail* mail() {
        return dynamic_cast<game::DialogMail*>(game::ControllScreenDialog::getInstall().shown("hom_thu"));
    }
    // Looks the dialog up on each call and follows the pointer unchecked, so it must be open
    // before chat, say or said is used.
    static game::MailFeedbackAdmin& chat() { return mail()->feedbackAdmin(); }
    // Does not pump, so a test can line up several sends before any of them is answered.
    void say(std::string_view text) {
        chat().input().setText(text);
        chat().sendMessage();
    }
    // Puts the sender's type before the text, so one comparison covers who spoke, what was said
    // and in which order.
    static std::vector<std::string> said() {
        std::vector<std::string> out;
        for (const auto& m : chat().messages()) out.push_back(m.type + ":" + m.message);
        return out;
    }
};

namespace {

std::string mailText(const char* id) { return game::ControllLanguage::getInstall().getData(id); }

} // namespace

TEST_F(Mailbox, OpensOnTheChatWithTheMessagesListedBelowIt) {
    auto& d = open();
    EXPECT_EQ(d.tabs().selectedKey(), "0");
    EXPECT_EQ(d.toggleGroup().selectedIndex(), 0);
    EXPECT_TRUE(d.feedbackAdmin().visible());
    EXPECT_FALSE(d.readMassge().visible());
    // The chat row and six messages.
    EXPECT_EQ(d.listMessage().numChildren(), 7);
    EXPECT_EQ(d.row(0)->titleLabel().text(), "Chào mừng đến với Nimbo"); // a raw message's own title
    const auto history = said();
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0], "admin:" + mailText("169"));
    EXPECT_EQ(history[1].substr(0, 5), "user:");
}

TEST_F(Mailbox, ReadingAnUnreadMessageMarksItOnceAndShowsItsBody) {
    auto& d = open();
    d.toggleGroup().setSelectedIndex(1); // unread
    client.pump();
    EXPECT_TRUE(d.readMassge().visible());
    EXPECT_FALSE(d.feedbackAdmin().visible());
    EXPECT_EQ(d.readMassge().box().text().find("Chào mừng đến với Nimbo."), 0u);
    // Row 3 was read before and row 1 has just been, so neither visit sends anything and the count
    // stays at one.
    d.toggleGroup().setSelectedIndex(3); // already read: nothing
    d.toggleGroup().setSelectedIndex(1);
    client.pump();
    ASSERT_EQ(sent("mark_read_inbox_1_message").size(), 1u);
    EXPECT_EQ(eng::JsonView(sent("mark_read_inbox_1_message")[0])["msgId"].i64(),
              eng::JsonView(d.results()[0])["id"].i64());
    // Row 0 here is the first message, the one chosen above as index 1. Only its title changes
    // colour; the next message still looks unread.
    EXPECT_EQ(d.row(0)->titleLabel().field().format().color, eng::Color::rgb(game::MailItem::kRead));
    EXPECT_EQ(d.row(1)->titleLabel().field().format().color, eng::Color::rgb(game::MailItem::kUnread));
    d.toggleGroup().setSelectedIndex(0);
    EXPECT_TRUE(d.feedbackAdmin().visible());
}

TEST_F(Mailbox, EveryListReplyRebuildsTheListAndBringsTheChatBack) {
    auto& d = open();
    // Moves away from the chat first, so that finding it chosen again after the reply proves that
    // the reply put it back.
    d.toggleGroup().setSelectedIndex(2);
    d.tabs().select("1");
    client.pump();
    EXPECT_EQ(eng::JsonView(sent("get_inbox_messages_by_type")[0])["msgType"].str(), "type2");
    EXPECT_EQ(d.listMessage().numChildren(), 3);
    EXPECT_EQ(d.toggleGroup().selectedIndex(), 0);
    EXPECT_TRUE(d.feedbackAdmin().visible());
    game::ControllScreenDialog::getInstall(); // a late reply of the first tab fills the list all the same
    // One result makes two rows with the chat row. An empty or a failed reply still leaves the
    // chat row, so the dialog never loses its way back to the chat.
    reply("12", true,
          {{"results", eng::Json::array({eng::Json{{"message_type", "raw"}, {"data", {{"title", "x"}}}}})}});
    EXPECT_EQ(d.listMessage().numChildren(), 2);
    reply("12", true, {{"results", eng::Json::array()}});
    EXPECT_EQ(d.listMessage().numChildren(), 1); // only the chat row
    reply("12", false);
    EXPECT_EQ(d.listMessage().numChildren(), 1);
}

TEST_F(Mailbox, SendingAppendsAtOnceAndARefusalTakesItsOwnBubbleAway) {
    open();
    const auto before = said();
    say("");
    EXPECT_EQ(said(), before);
    EXPECT_EQ(count("UserSendMsgToAdmin"), 0);
    say("Alo");
    client.pump();
    EXPECT_EQ(chat().input().text(), "");
    ASSERT_EQ(said().size(), before.size() + 1);
    // A new line goes to the end, so its row index equals the number of lines there were before.
    auto* bubble = dynamic_cast<game::ChatBubble*>(chat().list().rowAt(int(before.size())));
    ASSERT_NE(bubble, nullptr);
    EXPECT_FLOAT_EQ(bubble->bubbleHeight(), game::ChatBubble::kLineH);
    // Only the next send is refused. Both lines below are waiting when the refusal comes, so it
    // has to be matched to the older one; removing the last bubble would take away the line that
    // was granted.
    client.server.refuseNext("UserSendMsgToAdmin", "slow down");
    say("   ");     // refused
    say("thứ hai"); // sent after it, granted
    client.pump();
    auto after = said();
    ASSERT_EQ(after.size(), before.size() + 2);
    EXPECT_EQ(after[after.size() - 2], "user:Alo");
    EXPECT_EQ(after.back(), "user:thứ hai");
    EXPECT_EQ(eng::JsonView(sent("UserSendMsgToAdmin")[1])["message"].str(), "   "); // sent untrimmed
}

TEST_F(Mailbox, ARefusalOfTheNewestMessageRebindsOnlyTheMessagesLeft) {
    open();
    const auto before = said();
    // Long enough to live outside the string itself, so that reading it once erased is caught.
    const std::string text = "một tin nhắn đủ dài để nằm ngoài chuỗi";
    client.server.refuseNext("UserSendMsgToAdmin", "slow down");
    say(text);
    client.pump();
    EXPECT_EQ(said(), before);
    // The row has to go together with its message, or the list would ask for a message that no
    // longer exists.
    EXPECT_EQ(chat().list().count(), int(before.size()));
}

TEST_F(Mailbox, ASendDroppedWhileTheLinkIsDownKeepsItsBubbleThroughALaterRefusal) {
    // The link goes down before the send, so the line never reaches the server and no reply can
    // belong to it.
    game::ClientToServer::getInstall().disconnect();
    open();
    say("lost");
    // A refusal that cannot answer the dropped send takes nothing away.
    game::ClientToServer::getInstall().handleWebSocketMessage(
        R"({"success":false,"callId":"134","error":{"message":"refused"}})");
    EXPECT_EQ(said().back(), "user:lost");
}

TEST(ChatBubble, AMessageWiderThanTheLineWrapsAndGrows) {
    test::ClientFixture client;
    game::ChatUser user(760);
    game::ChatAdmin admin(760);
    user.setup(game::ChatMessage("user", "Xin chào"));
    admin.setup(game::ChatMessage("admin", "Xin chào"));
    EXPECT_FLOAT_EQ(user.bubbleHeight(), 50);
    EXPECT_FLOAT_EQ(user.bubbleWidth() - admin.bubbleWidth(), 5); // 35 beside the player's text, 30 an operator's
    std::string longText;
    // Thirty times 13 characters makes 390, far more than one line holds. The text may take at
    // most 690 of the width, and the player's margin adds 35 to that.
    for (int i = 0; i < 30; ++i) longText += "tin nhắn dài ";
    user.setup(game::ChatMessage("user", longText));
    EXPECT_GT(user.bubbleHeight(), 70);
    EXPECT_LE(user.bubbleWidth(), 690 + 35);
    // Wrapping changes only the drawing; the text read back has no line breaks put into it.
    EXPECT_EQ(user.text(), longText);
}
