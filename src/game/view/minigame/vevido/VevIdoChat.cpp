/*
 * Shows chat lines in a scrolling column above an input field. History and live pushes take the
 * same path: each becomes a message in `messages_` and an item in `_list`, and the column scrolls
 * to it. Sending and reading the server's messages are left to VevIdoChatLink. Server events are
 * followed only between _addToStage and _removeFromStage, and the latter also drops the lines, so
 * the host has to hand over the history after adding the chat.
 */
#include "game/view/minigame/vevido/VevIdoChat.h"

#include "engine/display/Image.h"
#include "engine/display/NineSlice.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextInput.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/game/minigame/VevIdoRecords.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/view/minigame/vevido/VevIdoChatLink.h"
#include "game/view/minigame/vevido/VevIdoUserChat.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr std::string_view kOldChatPrompt = "204";
constexpr eng::Point kOldChatList{5, 40}, kOldChatField{10, 315}, kOldChatSend{243, 315}, kOldChatClose{265, 6};
constexpr float kOldChatListW = 290, kOldChatListH = 270, kOldChatFieldW = 220, kOldChatFieldH = 40;
constexpr float kOldChatMargin = 8, kOldChatSendW = 52, kOldChatCloseSize = 30;
constexpr eng::Rect kOldChatFieldGrid{30, 20, 107, 4};
} // namespace

VevIdoChat::VevIdoChat() {
    addChild<eng::Image>(getTexture("VevIdoChatBG"));
    // A single centred column with 1 pixel between lines; its 270 pixels end at y = 310, just
    // above the field at 315.
    _list = addChild<eng::ScrollContainer>(
        eng::Layout{.kind = eng::Layout::Kind::Column, .gapY = 1, .alignX = eng::Layout::Center});
    _list->resize(kOldChatListW, kOldChatListH);
    _list->setPosition(kOldChatList);

    txtMess = Widgets::add(*this, ThemeGame::textEditorFactoryLogin18(kOldChatFieldW, kOldChatFieldH));
    // A nine-slice, so the grid's borders keep their size while the middle stretches to the
    // field's 220 by 40.
    txtMess->setBackground(eng::make<eng::NineSlice>(getTexture("VevIdoChatTextInput"), kOldChatFieldGrid,
                                                     kOldChatFieldW, kOldChatFieldH));
    txtMess->setPadding({kOldChatMargin, 0, kOldChatMargin, 0});
    txtMess->setPrompt(ControllLanguage::getInstall().getData(kOldChatPrompt));
    txtMess->setPosition(kOldChatField);

    btnSend_ = Widgets::add(*this, Widgets::picture("VevIdoChatBtnSend"));
    btnSend_->resize(kOldChatSendW, kOldChatFieldH);
    btnSend_->setPressedScale(0.95f);
    btnSend_->setPosition(kOldChatSend);
    btnSend_->onTriggered([this] { send(); });
    btnClose_ = Widgets::add(*this, Widgets::picture("VevIdoChatClose"));
    btnClose_->resize(kOldChatCloseSize, kOldChatCloseSize);
    btnClose_->setPressedScale(0.96f);
    btnClose_->setPosition(kOldChatClose);
    btnClose_->onTriggered([this] { dispatch(CLOSE); });
}

VevIdoChat::~VevIdoChat() = default;

void VevIdoChat::_addToStage() { addEventServer(); }

// The items and `messages_` are emptied together, since each message has one item. Were they kept,
// the history given at the next opening would repeat the old lines.
void VevIdoChat::_removeFromStage() {
    removeEventServer();
    _list->removeChildren();
    messages_.clear();
}

void VevIdoChat::setHistory(eng::JsonView chatHistory) {
    for (const auto& line : VevIdoRecords::chatList(chatHistory)) append(line.name, line.message);
}

// The one place where lines are added, which keeps `messages_` and the list in step and the newest
// line in view.
void VevIdoChat::append(const std::string& name, const std::string& text) {
    messages_.push_back(VevIdoChatMessage::user(name, text));
    _list->addChild<VevIdoUserChat>()->setup(messages_.back());
    _list->scrollToEnd();
}

void VevIdoChat::send() { VevIdoChatLink::send(*txtMess); }

// Both helpers may look at any message, as at most one of them acts: a chat line needs a "method"
// of its own name, while a refusal is recognised by having no "method".
void VevIdoChat::_getData(const eng::Event& event) {
    if (auto line = VevIdoChatLink::pushed(event.view())) append(line->name, line->message);
    VevIdoChatLink::logRefusal(event.view());
}

int VevIdoChat::lineCount() const { return _list->numChildren(); }

// The text comes from the item itself, so it is what the list shows; a child of another type gives
// an empty string.
std::string VevIdoChat::line(int index) const {
    auto* item = dynamic_cast<VevIdoUserChat*>(_list->childAt(index));
    return item ? item->shown() : std::string();
}

} // namespace game
