/*
 * Keeps a conversation in memory, shows it through a list with reusable row kinds, and matches
 * each send to its reply. A sent message appears before the server answers, under a serial number
 * that also joins a queue of waiting sends. Replies carry no serial here, so each takes the oldest
 * one from the queue, and a refusal uses it to find and remove the right bubble. The messages and
 * serials are parallel vectors and must change together, with the list's count updated after them.
 */
#include "game/view/mail/MailFeedbackAdmin.h"

#include "engine/ui/Button.h"
#include "engine/ui/List.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/AccountRequests.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/log/Console.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/mail/ChatBubble.h"
#include "game/view/widget/Widgets.h"

#include <algorithm>

namespace game {

namespace {
constexpr float kChatListH = 420, kChatInputW = 570, kChatSendW = 170, kChatRowH = 61;
}

MailFeedbackAdmin::MailFeedbackAdmin() {
    _list = addChild<eng::List>();
    _list->resize(kWidth, kChatListH);
    _list->setGap(15);
    _list->setPadding({0, 0, 0, 10});
    _list->setEndAligned(true);
    // The list works by index into messages_: the last callback gives the row kind, the first
    // makes a row of that kind, and the middle one fills it. The count given to the list must
    // therefore not exceed the number of messages.
    _list->setRows(
        [](int kind) -> eng::Ref<eng::Node> {
            if (kind == 1) return eng::make<ChatAdmin>(kWidth);
            return eng::make<ChatUser>(kWidth);
        },
        [this](eng::Node& row, int index) { static_cast<ChatBubble&>(row).setup(messages_[std::size_t(index)]); },
        [this](int index) { return messages_[std::size_t(index)].type == ChatMessage::TYPE_ADMIN ? 1 : 0; });
    _input = PopupFrame::input(kChatInputW, "", ControllLanguage::getInstall().getData("168"));
    _input->setFormat(ThemeGame::changeStyleText(0x000000, 24, "Arial", eng::Align::Left, eng::VAlign::Center));
    _input->setPosition(0, kHeight - kChatRowH - 8);
    addChild(_input);
    _sendButton = Widgets::skinned("HomeBtn1", kChatSendW, kChatRowH, "Gửi");
    _sendButton->setPosition(kWidth - kChatSendW, kHeight - kChatRowH - 8);
    _sendButton->onTriggered([this] { sendMessage(); });
    addChild(_sendButton);
    // Added before the stage entry asks for the history, so the greeting stays on top. It takes
    // serial 0, like other messages that wait for no reply.
    append(ChatMessage(std::string(ChatMessage::TYPE_ADMIN), ControllLanguage::getInstall().getData("169")));
    refresh();
}

MailFeedbackAdmin::~MailFeedbackAdmin() = default;

void MailFeedbackAdmin::_addToStage() {
    listen(*_input, eng::events::ENTER, &MailFeedbackAdmin::sendMessage);
    addEventServer();
    ClientToServer::getInstall().senData(SendGetMsgsForUser::begin(0, 20));
}

// Undoes what _addToStage set up, so a return to the stage does not leave Enter bound twice.
void MailFeedbackAdmin::_removeFromStage() {
    unlisten(*_input, eng::events::ENTER, &MailFeedbackAdmin::sendMessage);
    removeEventServer();
}

// New entries go through here so that the same index means the same message in both vectors.
void MailFeedbackAdmin::append(ChatMessage message, std::uint64_t serial) {
    messages_.push_back(std::move(message));
    serials_.push_back(serial);
}

// The new count goes first, so the scroll reaches the newest row.
void MailFeedbackAdmin::refresh() {
    _list->setCount(int(messages_.size()));
    _list->scrollToEnd();
}

// Adds to what is already shown instead of replacing it, in the order the server gave.
void MailFeedbackAdmin::buildListMessage(eng::JsonView msgs) {
    msgs.forEach([this](eng::JsonView entry) {
        append(
            ChatMessage(std::string(entry["is_from_user"].boolean() ? ChatMessage::TYPE_USER : ChatMessage::TYPE_ADMIN),
                        entry["message"].str()));
    });
    refresh();
}

void MailFeedbackAdmin::sendMessage() {
    const std::string text = _input->text();
    if (text.empty()) return;
    // Serials start at 1, so a send can never be mistaken for the 0 of the other messages.
    const std::uint64_t serial = nextSerial_++;
    append(ChatMessage(std::string(ChatMessage::TYPE_USER), text), serial);
    // A send made while the link is down is dropped and never answered: its bubble stays, and no
    // later refusal may be taken for it.
    auto& link = ClientToServer::getInstall();
    if (link.isConnect()) unanswered_.push_back(serial);
    refresh();
    link.senData(SendUserSendMsgToAdmin::begin(text));
    _input->setText("");
    // Focus returns to the input so the player can go on typing after a press of the button.
    _input->focus();
}

void MailFeedbackAdmin::_getData(const eng::Event& event) {
    const eng::JsonView message = event.view();
    if (message.has("method")) return;
    const std::string callId = message["callId"].str();
    const bool ok = message["success"].boolean();
    // A refused history request falls through to the next check and ends there, leaving the
    // conversation as it was.
    if (callId == "133" && ok) return buildListMessage(message["data"]["msgs"]);
    if (callId != "134" || unanswered_.empty()) return;
    // Replies come in the order of the sends: this one answers the oldest send still waiting.
    const std::uint64_t serial = unanswered_.front();
    // Taken off on success and on refusal alike, or the next reply would be matched to the wrong
    // send.
    unanswered_.pop_front();
    if (ok) return;
    // Searched by serial because positions shift. After the greeting, sends 1 and 2 sit at indexes
    // 1 and 2; refusing the first moves the second to index 1, where its serial still finds it.
    auto it = std::find(serials_.begin(), serials_.end(), serial);
    if (it == serials_.end()) return;
    const auto index = std::size_t(it - serials_.begin());
    // Erasing from messages_ leaves the iterator into serials_ valid, so it can still be used on
    // the next line.
    messages_.erase(messages_.begin() + std::ptrdiff_t(index));
    serials_.erase(it);
    // The list learns its shorter count before it binds its rows again: rebinding at the old count
    // read the message just erased.
    _list->setCount(int(messages_.size()));
    _list->reload();
    _list->scrollToEnd();
    Console::log("UserSendMsgToAdmin refused");
}

} // namespace game
