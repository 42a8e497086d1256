/*
 * Keeps a scrolling list of chat lines fed from two sources: setHistory replaces the list with
 * parsed records, and _getData takes server events, from which VevIdoChatLink picks the chat
 * pushes. Both end in addLine. Sending, by the button or by the field's ENTER event, adds nothing
 * to the list itself. Leaving the stage ends the listening and empties the list, so setHistory has
 * to be called again after a return if older lines are to show.
 */
#include "game/view/minigame/vevidokavo/VevIdoKavoChat.h"

#include "engine/display/Image.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/TextInput.h"
#include "game/controller/game/minigame/VevIdoRecords.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/view/minigame/vevido/VevIdoChatLink.h"
#include "game/view/minigame/vevidokavo/VevIdoKavoChatItem.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr float kChatListX = 22, kChatListY = 64, kChatListW = 285, kChatListH = 275;
constexpr float kChatFieldX = 24, kChatFieldY = 364, kChatFieldW = 205, kChatFieldH = 31, kChatFieldMargin = 10;
constexpr float kChatLineGap = 6;
} // namespace

VevIdoKavoChat::VevIdoKavoChat() {
    bgChat = addChild<eng::Image>(getTexture("VevIdoKavoBgChat"));
    bgChat->resize(WIDTH, HEIGHT);
    list_ = addChild<eng::ScrollContainer>(
        eng::Layout{.kind = eng::Layout::Kind::Column, .gapY = kChatLineGap, .alignX = eng::Layout::Center});
    list_->resize(kChatListW, kChatListH);
    list_->setPosition(kChatListX, kChatListY);
    input_ = Widgets::add(*this, ThemeGame::textEditorFactoryLogin(kChatFieldW, kChatFieldH));
    input_->setPadding({kChatFieldMargin, 2, kChatFieldMargin, 2});
    input_->setPrompt("Bình luận...");
    input_->setPosition(kChatFieldX, kChatFieldY);
    listen(*input_, eng::events::ENTER, &VevIdoKavoChat::send);
    btnSend_ = Widgets::add(*this, Widgets::picture("VevIdoKavoBtnSend"));
    btnSend_->resize(74, 50);
    // The button is 50 high and the field 31, so starting 8 higher brings their centres within 2
    // of each other.
    btnSend_->setPosition(kChatFieldX + kChatFieldW + 8, kChatFieldY - 8);
    btnSend_->onTriggered([this] { send(); });
    btnClose_ = Widgets::add(*this, Widgets::picture("VevIdoKavoBtnExit"));
    btnClose_->resize(60, 60);
    btnClose_->setPosition(WIDTH - 62, 4);
    btnClose_->onTriggered([this] { dispatch(CLOSE); });
}

VevIdoKavoChat::~VevIdoKavoChat() = default;

void VevIdoKavoChat::_addToStage() { addEventServer(); }

void VevIdoKavoChat::_removeFromStage() {
    removeEventServer();
    list_->removeChildren();
}

void VevIdoKavoChat::setHistory(const std::vector<std::string>& records) {
    list_->removeChildren();
    // Lines are appended in the order given, so the oldest record must come first to stand at the
    // top.
    for (const auto& record : records)
        if (auto line = VevIdoRecords::chat(eng::Json(record))) addLine(line->name, line->message);
}

void VevIdoKavoChat::addLine(const std::string& name, const std::string& message) {
    list_->addChild<VevIdoKavoChatItem>(name, message);
}

void VevIdoKavoChat::send() { VevIdoChatLink::send(*input_); }

void VevIdoKavoChat::_getData(const eng::Event& event) {
    // The same event goes to both helpers: one that yields no line still reaches logRefusal.
    if (auto line = VevIdoChatLink::pushed(event.view())) addLine(line->name, line->message);
    VevIdoChatLink::logRefusal(event.view());
}

int VevIdoKavoChat::lineCount() const { return list_->numChildren(); }

std::string VevIdoKavoChat::line(int index) const {
    // The cast gives null when the child is not a chat item, and the caller then gets an empty
    // string.
    auto* item = dynamic_cast<VevIdoKavoChatItem*>(list_->childAt(index));
    return item ? item->shown() : std::string();
}

} // namespace game
