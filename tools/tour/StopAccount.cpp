// The account and the mail: the personal info from the top bar's avatar (a new avatar shown in both
// places, the phone number, the inbox with a delete, the history, a logout without a lost-link
// notice), and the mailbox opened by its game code (the chat with a long message and a refused one,
// reading a message, the second tab).
#include "CashierSteps.h"

#include "games/Mail.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/List.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextInput.h"
#include "game/model/MainData.h"
#include "game/view/ControlTopMenu.h"
#include "game/view/ControllScreen.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/mail/ChatBubble.h"
#include "game/view/mail/DialogMail.h"
#include "game/view/mail/MailFeedbackAdmin.h"
#include "game/view/mail/MailItem.h"
#include "game/view/mail/MailReadItem.h"
#include "game/view/screendialognew/thongtincanhan/ScreenDialogCaNhanItemMail.h"
#include "game/view/screendialognew/thongtincanhan/ScreenDialogThongTinCaNhan.h"
#include "game/view/thongtincanhan/ChangeAvatar.h"
#include "game/view/thongtincanhan/ScreenDialogCapNhatSDT.h"
#include "game/view/topmenu/TopMenu.h"
#include "platform/Window.h"

namespace tour {
namespace {

game::ScreenDialogThongTinCaNhan* info() { return shownPopup<game::ScreenDialogThongTinCaNhan>("thong_tin_ca_nhan"); }
// Looks a dialog up by its kind in ControllDialog. The cast gives null both when nothing of that
// kind shows and when the dialog is of another class, so a null result also serves to check that a
// dialog has closed.
template <class T>
T* message(std::string_view kind) {
    return dynamic_cast<T*>(game::ControllDialog::getInstall().shown(kind));
}
// A missing dialog or tab skips the tap without a failure of its own; the caller's next
// expectation has to notice it.
void openInfoTab(Tour& t, std::string_view key) {
    if (auto* d = info(); d && d->tabs().tab(key)) t.tap(*d->tabs().tab(key));
    t.wait(400);
}
// Gives -1 for a missing dialog or list, which keeps it apart from an empty list's 0.
int listed() { return info() && info()->list() ? info()->list()->numChildren() : -1; }

RegisterStop account(
    {"account",
     {
         [](Tour& t) {
             t.start();
             t.wait(2000);
             t.login();
             t.wait(1000);
             if (auto* avatar = t.find("avatar")) t.tap(*avatar);
             t.wait(300);
             // Compares the prefix alone, so the check does not depend on which ID the player has.
             t.expect(info() && info()->accountTexts().starts_with("demo|ID: "), "the avatar opens the account");
             t.save("info");
         },
         [](Tour& t) {
             if (auto* d = info(); d && d->avatarButton()) t.tap(*d->avatarButton());
             t.wait(300);
             auto* picker = message<game::ChangeAvatar>("change_avatar");
             t.expect(picker && picker->grid().numChildren() == 61, "the picker offers every avatar but the own");
             t.save("avatars");
             // The avatar is picked by its child name, and the later check for avatar7.png depends
             // on this same pick.
             auto* seven = picker ? picker->grid().content().childByName("7", false) : nullptr;
             if (seven) t.tap(*seven);
             t.wait(400);
             t.expect(message<game::ChangeAvatar>("change_avatar") == nullptr, "a pick closes the picker");
             // Reads the client's player data rather than the picture, so it holds once the change
             // has come back into the model.
             t.expect(game::MainData::getInstall().player().avatar_url == "avatar7.png",
                      "the server's player data brings the new avatar");
             t.save("new-avatar");
         },
         [](Tour& t) {
             if (auto* d = info(); d && d->phoneButton()) t.tap(*d->phoneButton());
             t.wait(300);
             auto* phone = message<game::ScreenDialogCapNhatSDT>("cap_nhat_sdt");
             if (phone) t.tap(phone->input());
             // The letters are there to be dropped: typing abc0987654321 must end as 0987654321 in
             // the account's phone line below.
             t.type("abc0987654321");
             t.save("phone-form");
             t.key(platform::KeyEnter);
             t.wait(400);
             t.expect(message<game::ScreenDialogCapNhatSDT>("cap_nhat_sdt") == nullptr, "the phone dialog closes");
             t.expect(game::ControllDialog::getInstall().shown("notice") != nullptr, "the server's answer shows");
             t.expect(info() && info()->phoneLine() && info()->phoneLine()->text() == "SĐT: 0987654321",
                      "the verified number reaches the account");
             t.save("phone");
             // The notice must go before the steps that follow, because the logout step expects no
             // dialog of kind "notice" at all.
             closeNotice(t);
         },
         [](Tour& t) {
             openInfoTab(t, "1");
             // Taken before the delete so that the check is relative: with 6 messages, 5 must
             // remain. If the list is missing, both counts are -1 and the comparison of -1 with -2
             // fails as it should.
             const int before = listed();
             t.expect(before >= 6, "the inbox lists the messages");
             t.save("inbox");
             // The count is checked first because an empty list has no child 0 to ask for.
             auto* card = info() && info()->list() && before > 0
                              ? dynamic_cast<game::ScreenDialogCaNhanItemMail*>(info()->list()->childAt(0))
                              : nullptr;
             if (card) t.tap(card->deleteButton());
             t.wait(400);
             t.expect(listed() == before - 1, "a deleted message goes from the list");
             t.save("deleted");
         },
         [](Tour& t) {
             openInfoTab(t, "2");
             t.expect(listed() == 4, "the history lists its entries but the game's start");
             t.save("history");
         },
         [](Tour& t) {
             // Goes back from the history to the first tab before asking for the logout button.
             openInfoTab(t, "0");
             if (auto* d = info(); d && d->logoutButton()) t.tap(*d->logoutButton());
             t.wait(200);
             // Saved before the answer, while the question is still open.
             t.save("logout-question");
             answerOk(t);
             t.wait(600);
             auto* bar = dynamic_cast<game::TopMenu*>(game::ControlTopMenu::getInstall().topMenu());
             t.expect(bar && bar->formName() == game::TopMenu::LOGIN, "the logout shows the logged-out top bar");
             // Logging out ends the link on purpose, so the client must not report it as a lost
             // connection.
             t.expect(game::ControllDialog::getInstall().shown("notice") == nullptr, "and no lost-connection notice");
             t.expect(info() == nullptr, "the account dialog goes with the link");
             t.save("logged-out");
         },
     }});

game::DialogMail* mail() { return shownPopup<game::DialogMail>("hom_thu"); }
// Gives -1 without a mailbox, so that a missing dialog never passes for an empty chat.
int bubbles() { return mail() ? int(mail()->feedbackAdmin().messages().size()) : -1; }

// The typing names no target, so the tap on the input comes first to choose where the text goes;
// Enter then sends it.
void sendChat(Tour& t, std::string_view text) {
    if (auto* d = mail()) t.tap(d->feedbackAdmin().input());
    t.type(text);
    t.key(platform::KeyEnter);
    t.wait(300);
}

// Starts the client and logs in by itself, so it needs nothing from the account run. The bubble
// count runs through its steps: 3 at the opening, 4 after the long message, and still 4 after the
// refused one.
RegisterStop homThu(
    {"hom_thu",
     {
         [](Tour& t) {
             t.start();
             t.wait(2000);
             t.login();
             t.wait(1000);
             game::ControllScreen::getInstall().changeScreenWithGameCode("hom_thu");
             t.wait(400);
             auto* d = mail();
             t.expect(d && d->toggleGroup().selectedIndex() == 0 && d->feedbackAdmin().visible(),
                      "the mailbox opens on the chat");
             // The chat row is a child of the same list, hence 7 children for 6 messages.
             t.expect(d && d->listMessage().numChildren() == 7, "below the chat row it lists six messages");
             t.expect(bubbles() == 3, "the chat shows the greeting and the conversation so far");
             t.save("chat");
         },
         [](Tour& t) {
             sendChat(t, "Mình đã nạp thẻ Vinaphone 200.000đ lúc 20 giờ tối qua nhưng tài khoản chưa được cộng VIZ, "
                         "mã giao dịch là 8812345, nhờ bộ phận hỗ trợ kiểm tra giúp mình với, xin cảm ơn nhiều!");
             auto* d = mail();
             // Rows count from 0, so with 4 bubbles the newest is row 3. The guard keeps the index
             // from going negative when the chat is empty or missing.
             auto* last = d && bubbles() > 0
                              ? dynamic_cast<game::ChatBubble*>(d->feedbackAdmin().list().rowAt(bubbles() - 1))
                              : nullptr;
             // A bubble higher than one line height proves the wrap without fixing the number of
             // lines, which depends on the font and the width.
             t.expect(bubbles() == 4 && last && last->bubbleHeight() > game::ChatBubble::kLineH,
                      "a long message wraps in a taller bubble");
             t.expect(d && d->feedbackAdmin().input().text().empty(), "the input is emptied");
             t.save("long");
         },
         [](Tour& t) {
             // Must be set before the message is sent, as it applies to the next call of that
             // method.
             t.server().refuseNext("UserSendMsgToAdmin", "Bạn gửi tin nhắn quá nhanh, hãy thử lại sau.");
             sendChat(t, "Alo?");
             // The count has to be back at the 4 of the step before: a bubble left standing would
             // make it 5.
             t.expect(bubbles() == 4, "a refused message takes its own bubble away");
             t.save("refused");
         },
         [](Tour& t) {
             // Counts the mark-read requests among all that the server has received so far. That
             // log keeps growing, so the step compares a count before the tap with one after it.
             const auto marks = [&t] {
                 int n = 0;
                 for (const auto& r : t.server().received())
                     if (eng::JsonView(r)["method"].str() == "mark_read_inbox_1_message") ++n;
                 return n;
             };
             const int before = marks();
             if (auto* row = mail() ? mail()->row(0) : nullptr) t.tap(*row);
             t.wait(300);
             t.expect(mail() && mail()->readMassge().visible() && !mail()->feedbackAdmin().visible(),
                      "a message shows in the reading panel");
             // Exactly one more: no request and a doubled request both fail.
             t.expect(marks() == before + 1, "reading an unread message marks it read");
             t.save("read");
         },
         [](Tour& t) {
             if (auto* d = mail(); d && d->tabs().tab("1")) t.tap(*d->tabs().tab("1"));
             t.wait(400);
             auto* d = mail();
             // The step before left the reading panel in the chat's place, so the visible chat
             // shows that changing tabs puts it back.
             t.expect(d && d->listMessage().numChildren() == 3 && d->feedbackAdmin().visible(),
                      "the second tab lists its kind and shows the chat again");
             t.save("type2");
         },
     }});

} // namespace
} // namespace tour
