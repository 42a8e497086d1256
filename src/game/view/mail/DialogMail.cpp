/*
 * Shows a list of messages beside a pane that switches between the chosen message and the operator
 * chat. Entering the stage or changing tab sends a request, the reply rebuilds the rows, and
 * choosing a row drives the pane. The rows, the toggle group and the stored results must stay in
 * the same order, because a choice is turned into a message by position alone. The chat row comes
 * first in both the list and the group, so message positions there are one higher than in the
 * results.
 */
#include "game/view/mail/DialogMail.h"

#include "engine/display/NineSlice.h"
#include "engine/ui/ScrollContainer.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/AccountRequests.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/view/dialog/DialogTabs.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/mail/MailFeedbackAdmin.h"
#include "game/view/mail/MailItem.h"
#include "game/view/mail/MailReadItem.h"
#include "game/view/screendialognew/thongtincanhan/InboxMessage.h"

namespace game {

namespace {
constexpr float kMailListX = 25, kMailTabsY = 88, kMailListY = 150, kMailListH = 445, kMailRightX = 315;
constexpr float kMailRightY = 92;
} // namespace

DialogMail::DialogMail() : toggleGroup_(eng::make<eng::ToggleGroup>()) {
    auto& language = ControllLanguage::getInstall();
    PopupFrame::build(*this, kWidth, kHeight, language.getMarkup("164"));
    auto look = DialogTabs::popup(MailItem::kWidth / 2 - 2, 54);
    look.textSize = 19;
    tabs_ = addChild<DialogTabs>(look, 4);
    tabs_->addTab("0", language.getData("165"));
    tabs_->addTab("1", language.getData("166"));
    tabs_->setPosition(kMailListX, kMailTabsY);
    listMessage_ = addChild<eng::ScrollContainer>(eng::Layout::column(8), eng::ScrollContainer::Vertical);
    listMessage_->resize(MailItem::kWidth, kMailListH);
    listMessage_->setPaging(true);
    listMessage_->setPosition(kMailListX, kMailListY);
    // Created once and kept as child 0 across rebuilds. The member reference lets it be added to
    // the group again each time.
    itemChatAdmin = listMessage_->addChild<MailItem>();
    itemChatAdmin->setupChat(language.getData("167"));
    toggleGroup_->add(*itemChatAdmin);
    addChild<eng::NineSlice>(getTexture("ScreenDialogNewBg1"), eng::Rect{20, 20, 50, 50},
                             MailFeedbackAdmin::kWidth + 20, kHeight - kMailRightY - 22)
        ->setPosition(kMailRightX - 10, kMailRightY - 4);
    // The reading pane and the chat share the same place, so one is hidden whenever the other is
    // shown.
    readMassge_ = addChild<MailReadItem>(MailFeedbackAdmin::kWidth, MailFeedbackAdmin::kHeight);
    readMassge_->setPosition(kMailRightX, kMailRightY);
    readMassge_->setVisible(false);
    feedbackAdmin_ = addChild<MailFeedbackAdmin>();
    feedbackAdmin_->setPosition(kMailRightX, kMailRightY);
    listen(*toggleGroup_, eng::events::CHANGE, [this](const eng::Event&) { _change_togggroup(); });
    listen(*tabs_, eng::events::CHANGE, [this](const eng::Event&) {
        if (tabs_->selectedKey() == "1") return loadDataChangeCard();
        loadData();
    });
}

DialogMail::~DialogMail() = default;

void DialogMail::_addToStage() {
    // Server events are hooked up before the request goes out, so its reply cannot be missed.
    addEventServer();
    feedbackAdmin_->setVisible(true);
    loadData();
}

void DialogMail::_removeFromStage() { removeEventServer(); }

void DialogMail::loadData() { ClientToServer::getInstall().senData(SendGetInboxMessages::begin(kOffset, kLimit)); }

void DialogMail::loadDataChangeCard() {
    ClientToServer::getInstall().senData(SendGetInboxMessagesByType::begin(kOffset, kLimit, "type2"));
}

// Skips the chat row: with three messages the list has four children, index 2 gives child 3, and
// index 3 or a negative one gives null.
MailItem* DialogMail::row(int index) const {
    return index >= 0 && index + 1 < listMessage_->numChildren()
               ? dynamic_cast<MailItem*>(listMessage_->childAt(index + 1))
               : nullptr;
}

void DialogMail::_getData(const eng::Event& event) {
    const eng::JsonView message = event.view();
    // Messages with a "method" are pushes, not replies to a request, so they are logged and go no
    // further.
    if (message.has("method")) return Console::debug("mail: push " + message["method"].str());
    const std::string callId = message["callId"].str();
    // Replies to either list request are accepted, and those to other calls are ignored.
    if (callId != "12" && callId != "163") return;
    // A refusal returns before the rebuild, so the rows already shown stay.
    if (!message["success"].boolean()) return Console::log("mail list refused: " + message["error"]["message"].str());
    buildListMessage(message["data"]["results"]);
}

void DialogMail::buildListMessage(eng::JsonView list) {
    // The reply is stored in a member because later choices read and change it. Anything but an
    // array counts as an empty list.
    results_ = list.isArray() ? list.raw() : eng::Json::array();
    while (listMessage_->numChildren() > 1) listMessage_->removeChild(listMessage_->childAt(1));
    toggleGroup_->removeAll();
    // The chat row must join first so that it holds index 0 in the group, and the messages follow
    // in the order of the results.
    toggleGroup_->add(*itemChatAdmin);
    for (const auto& entry : results_) {
        auto item = listMessage_->addChild<MailItem>();
        item->setup(entry);
        toggleGroup_->add(*item);
    }
    listMessage_->scrollToStart();
}

// Turns the group's index into a message: 0 or less means the chat, while 3 means results_[2]. The
// list and the group have to be rebuilt together for this to hold.
void DialogMail::_change_togggroup() {
    mainData.playSound("button_click");
    const int k = toggleGroup_->selectedIndex();
    if (k <= 0) {
        idxRead = -1;
        readMassge_->setVisible(false);
        feedbackAdmin_->setVisible(true);
        return;
    }
    idxRead = k - 1;
    // Guards the lookup below against a group index that has no stored message.
    if (idxRead >= int(results_.size())) return;
    feedbackAdmin_->setVisible(false);
    readMassge_->setVisible(true);
    if (auto* item = row(idxRead)) item->setColorRead();
    eng::Json& entry = results_[std::size_t(idxRead)];
    if (eng::JsonView(entry)["status"].str() == "unread") {
        // The stored copy is changed at once, without waiting for the server, so choosing the same
        // row again sends no second request.
        entry["status"] = "read";
        ClientToServer::getInstall().senData(SendMarkReadInbox1Message::begin(InboxMessage::id(eng::JsonView(entry))));
    }
    readMassge_->sendData(entry);
}

} // namespace game
