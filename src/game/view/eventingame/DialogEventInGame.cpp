/*
 * Shows the running events as a list of toggles beside a panel with the chosen one's text and
 * buttons. Entering the stage subscribes to the group and to data changes, then builds the list
 * from mainData.arrEvent; a short timer picks the first item, and the group's CHANGE leads through
 * selected to the panel's setData. List, group and arrEvent share one order, so an index means the
 * same in all three. The panel closes the dialog by raising CLOSE, which the dialog passes on as
 * its own.
 */
#include "game/view/eventingame/DialogEventInGame.h"

#include "engine/core/Context.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollContainer.h"
#include "engine/ui/ToggleGroup.h"
#include "game/Config/ConfigGameCode.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/theme/ThemeGame.h"
#include "game/model/MainData.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreen.h"
#include "game/view/ControllScreenDialog.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr std::string_view kChargingEvent = "EVENT_CHARGING_MONEY", kNewEventList = "138";
constexpr int kTypePicture = 0, kTypeTop = 2;
constexpr float kItemTextW = 265, kItemTextX = 5;
constexpr float kListX = 18, kListY = 92, kInfoX = 302, kInfoY = 88;
constexpr eng::Millis kCloseEmpty = 500, kSelectFirst = 100;

eng::TextFormat whiteArial20() {
    return ThemeGame::changeStyleText(0xFFFFFF, 20, "Arial", eng::Align::Left, eng::VAlign::Top);
}
} // namespace

EventInGameItem::EventInGameItem(const DataEvent& event)
    : eng::ToggleButton(ThemeGame::createSkin(BaseScreen::getTexture("PopupTab3"))) {
    setSelectedSkin(eng::ButtonState::Up, ThemeGame::createSkin(BaseScreen::getTexture("PopupTab4")));
    resize(kWidth, kHeight);
    auto format = whiteArial20();
    // The shared format aligns to the top, as the long description needs; a one-line tab is
    // centred in its height instead.
    format.valign = eng::VAlign::Center;
    label_ = eng::make<eng::Label>(format, kItemTextW, kHeight);
    label_->setText(PlayingLogic::firstLetterUpperCase(event.EventDisplayName));
    label_->setPosition(kItemTextX, 0);
    addChild(label_);
}

EventInGameInfo::EventInGameInfo() {
    // White text reads on a dark well, not on the paper of the dialog.
    PopupFrame::contentPanel(*this, 0, 0, kWidth, kHeight, false);
    scroll_ =
        addChild<eng::ScrollContainer>(eng::Layout::column(0).pad({10, 10, 10, 10}), eng::ScrollContainer::Vertical);
    scroll_->resize(kWidth, kTextH);
    // The width leaves out the scroll area's padding of 10 on the left and 10 on the right.
    text_ = eng::make<eng::Label>(whiteArial20(), kWidth - 20, 0);
    text_->field().setWordWrap(true);
    scroll_->addChild(text_);
    row_ =
        addChild<eng::LayoutGroup>(eng::Layout::row(20).align(eng::Layout::End, eng::Layout::Center).pad({0, 0, 5, 0}));
    row_->resize(kWidth, kRowH);
    row_->setY(kTextH);
}

// The text "null" counts as no game, just like an empty code.
bool EventInGameInfo::namesGame(const std::string& gameCode) { return !gameCode.empty() && gameCode != "null"; }

void EventInGameInfo::setData(const DataEvent& event) {
    // The panel works on its own copy, which onJoin may change without touching the list in
    // mainData.
    event_ = event;
    // The buttons depend on the event, so the old ones go first. The members are reset as well,
    // because an event may need neither button, and they would otherwise still hold those of the
    // event before.
    row_->removeChildren();
    top_ = nullptr;
    join_ = nullptr;
    // The description is the service's own text and keeps its markup.
    text_->setMarkup(eng::Markup::trusted(event_.Description));
    scroll_->scrollToStart();
    auto& language = ControllLanguage::getInstall();
    auto button = [this](const std::string& label, void (EventInGameInfo::*action)()) {
        auto b = Widgets::skinned("HomeBtn1", kButtonW, kButtonH, label, 22);
        b->onTriggered([this, action] {
            mainData.playSound("button_click");
            (this->*action)();
        });
        row_->addChild(b);
        return b;
    };
    // The two type tests exclude each other, so top_ is set at most once. The join button is
    // independent of them: an event of type 2 with a game code gets both, and a charging event
    // gets it even with an empty code, which onJoin fills in.
    if (event_.type == kTypeTop) top_ = button(language.getData("106"), &EventInGameInfo::onTop);
    if (event_.type == kTypePicture) top_ = button("XEM TRANH", &EventInGameInfo::onTop);
    if (namesGame(event_.gameCode) || event_.EventName == kChargingEvent)
        join_ = button(language.getData("105"), &EventInGameInfo::onJoin);
}

// The ranking opens with or without a login. The picture needs one: without it the target is
// stored in nameScreenAfterLogin before the login popup opens.
void EventInGameInfo::onTop() {
    auto& popups = ControllScreenDialog::getInstall();
    if (event_.type == kTypeTop) return popups.addEventTop(event_);
    if (mainData.ktLogin) return popups.addEventGhepTranh();
    mainData.nameScreenAfterLogin = std::string(ConfigGameCode::SHOW_TRANH);
    popups.addLogin();
}

void EventInGameInfo::onJoin() {
    if (event_.EventName == kChargingEvent) event_.gameCode = std::string(ConfigGameCode::NAP_TIEN);
    // Taken into a local before CLOSE is raised, so that the steps after it use no member, even if
    // closing releases this panel.
    const std::string code = event_.gameCode;
    // First, so that a game that opens over the popups finds this dialog gone.
    dispatch(CLOSE);
    if (mainData.ktLogin) {
        ControllScreen::getInstall().changeScreenWithGameCode(code);
    } else {
        mainData.nameScreenAfterLogin = code;
        ControllScreenDialog::getInstall().addLogin();
    }
}

DialogEventInGame::DialogEventInGame() : group_(eng::make<eng::ToggleGroup>()) {
    addChild<eng::Button>()->resize(kWidth, kHeight); // taps go no further down
    PopupFrame::build(*this, kWidth, kHeight, ControllLanguage::getInstall().getMarkup("103"));
    // Needed for the index -1 that buildListEvent sets while the first choice is still to come.
    group_->setRequiresSelection(false);
    list_ = addChild<eng::ScrollContainer>(eng::Layout::column(1), eng::ScrollContainer::Vertical);
    list_->resize(kListW, kListH);
    list_->setPosition(kListX, kListY + 10);
    info_ = addChild<EventInGameInfo>();
    info_->setPosition(kInfoX, kInfoY + 10);
    // onJoin raises CLOSE on the panel, and whoever holds this dialog listens to the dialog, so
    // the event has to be raised again here.
    listen(*info_, CLOSE, [this](const eng::Event&) {
        mainData.playSound("button_click");
        dispatch(CLOSE);
    });
}

DialogEventInGame::~DialogEventInGame() = default;

// The range is checked before the child is fetched; an index outside the list gives null.
EventInGameItem* DialogEventInGame::item(int index) const {
    return index >= 0 && index < list_->numChildren() ? dynamic_cast<EventInGameItem*>(list_->childAt(index)) : nullptr;
}

void DialogEventInGame::_addToStage() {
    // The group outlives a visit to the stage, so its listener belongs to onStage_; otherwise a
    // second visit would handle each choice twice.
    group_->addListener(onStage_, eng::events::CHANGE, [this](const eng::Event&) { selected(); });
    EventGame::getInstall().addListener(onStage_, EventGame::CHANGE_DATA_SCREEN, [this](const eng::Event& e) {
        if (e.view()["type"].str() == kNewEventList) buildListEvent();
    });
    buildListEvent();
}

// The listeners and the delayed calls of the stage end here: a dialog closed before its half
// second is up is not closed again.
void DialogEventInGame::_removeFromStage() { onStage_.cancelOwned(); }

void DialogEventInGame::buildListEvent() {
    auto& clock = eng::Context::current().clock();
    // Cancels what the previous build scheduled. If an empty list was shown at 0 ms and events
    // arrive at 300 ms, the close due at 500 ms is dropped and the first item is chosen at 400 ms
    // instead.
    clock.cancel(pending_);
    // The group refers to the toggles in the list, so it lets go of them before the list drops
    // them.
    group_->removeAll();
    list_->removeChildren();
    const auto& events = mainData.arrEvent;
    if (events.empty()) {
        ControllDialog::getInstall().addMessErr(ControllLanguage::getInstall().getMarkup("29"));
        pending_ = clock.after(onStage_, kCloseEmpty, [this] { dispatch(CLOSE); });
        // No item is made for an empty list: the notice is shown and the dialog closes half a
        // second later.
        return;
    }
    for (const auto& event : events) {
        auto toggle = eng::make<EventInGameItem>(event);
        list_->addChild(toggle);
        group_->add(*toggle);
    }
    // Starting from no choice makes the later move to index 0 a change, and it is that CHANGE
    // which fills the panel.
    group_->setSelectedIndex(-1);
    list_->scrollToStart();
    pending_ = clock.after(onStage_, kSelectFirst, [this] { group_->setSelectedIndex(0); });
}

void DialogEventInGame::selected() {
    const int index = group_->selectedIndex();
    const auto& events = mainData.arrEvent;
    // Index -1 means nothing is chosen. The upper bound is checked against arrEvent as it is now,
    // which may have become shorter since the list was built: with two events left, index 2 is
    // ignored.
    if (index < 0 || events.empty() || index >= int(events.size())) return;
    mainData.playSound("button_click");
    selectIndex_ = index;
    info_->setData(events[std::size_t(index)]);
}

} // namespace game
