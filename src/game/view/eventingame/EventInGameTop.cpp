/*
 * Shows a ranking as a scrolling list, with one line below it for the player's own standing. Going
 * on stage picks one of two roads by login state: a game-server request answered through _getData,
 * or an HTTP request answered through an event listener. Both roads end in buildListPlayer, and
 * filled_ lets only the first list through. A list with at least one row then sends a second
 * request, whose answer writes the own line.
 */
#include "game/view/eventingame/EventInGameTop.h"

#include "engine/display/NineSlice.h"
#include "engine/text/Unicode.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "game/controller/ControllLanguage.h"
#include "game/controller/event/EventGame.h"
#include "game/controller/http/ControllHttpServer.h"
#include "game/controller/logic/PlayingLogic.h"
#include "game/controller/server/ClientToServer.h"
#include "game/controller/server/sendDataServer/AccountRequests.h"
#include "game/model/MainData.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr std::string_view kLeaderBoardCall = "142", kOwnPlaceCall = "141";
// The own line starts 12 below the list, at 95 + 300 + 12 = 407, and with its height of 30 ends at
// 437, inside the frame's 450.
constexpr float kTopListY = 95, kTopOwnY = kTopListY + EventInGameTop::kListH + 12;
constexpr std::uint32_t kTopInk = 0x38070C;
constexpr float kTopTextSize = 20;

} // namespace

EventInGameTopItem::EventInGameTopItem() {
    band_ = addChild<eng::NineSlice>(BaseScreen::getTexture("EventInGameTopRow"), eng::Rect{12, 12, 12, 12}, kWidth,
                                     kHeight);
    band_->setVisible(false);
    name_ = Widgets::label(kTopTextSize, kTopInk, eng::Align::Left, kNameW - 2 * kInset, kHeight);
    name_->setX(kInset);
    addChild(name_);
    value_ = Widgets::label(kTopTextSize, kTopInk, eng::Align::Left, kValueW - 2 * kInset, kHeight, true);
    value_->setX(kNameW + kInset);
    addChild(value_);
}

void EventInGameTopItem::setup(eng::JsonView entry, int index) {
    band_->setVisible(index % 2 == 1);
    name_->setText(entry["PlayerName"].str());
    value_->setText(PlayingLogic::format(entry["Value"].i64()));
}

EventInGameTop::EventInGameTop(DataEvent event) : event_(std::move(event)) {
    addChild<eng::Button>()->resize(kWidth, kHeight); // taps go no further down
    // Upper-casing comes before escaping, since the other order would also change the letters of
    // the escape sequences. The name is read from event_ because the parameter has already been
    // moved from.
    PopupFrame::build(*this, kWidth, kHeight, eng::Markup::escape(eng::unicode::toUpper(event_.EventDisplayName)));
    list_ = addChild<eng::ScrollContainer>(eng::Layout::column(0), eng::ScrollContainer::Vertical);
    list_->resize(kListW, kListH);
    list_->setPosition((kWidth - kListW) / 2, kTopListY);
    own_ = Widgets::label(22, kTopInk, eng::Align::Center, kWidth, 30, true);
    own_->setY(kTopOwnY);
    addChild(own_);
}

void EventInGameTop::_addToStage() {
    if (mainData.ktLogin) {
        addEventServer();
        ClientToServer::getInstall().senData(SendEventGetLeaderBoard::begin(event_.EventName));
        return;
    }
    // The listener is in place before the request goes out, and onStage_ owns it so that leaving
    // the stage can cancel it.
    EventGame::getInstall().addListener(onStage_, EventGame::CHANGE_DATA_SCREEN, [this](const eng::Event& e) {
        const eng::JsonView typed = e.view();
        // The list lies one "data" level deeper here than in the game server's message, which
        // _getData reads.
        if (typed["type"].str() == kLeaderBoardCall && !filled_) buildListPlayer(typed["data"]["data"]["leaderBoard"]);
    });
    ControllHttpServer::getInstall().getEventLeaderBoard(event_.EventName);
}

void EventInGameTop::_removeFromStage() {
    // Both kinds of subscription are dropped without asking which road was taken, as the login
    // state may have changed since.
    removeEventServer();
    onStage_.cancelOwned();
}

void EventInGameTop::_getData(const eng::Event& event) {
    const eng::JsonView message = event.view();
    if (message.has("method") || !message["success"].boolean()) return;
    const std::string call = message["callId"].str();
    if (call == kLeaderBoardCall && !filled_) return buildListPlayer(message["data"]["leaderBoard"]);
    if (call == kOwnPlaceCall) {
        const eng::JsonView data = message["data"];
        own_->setMarkup(ControllLanguage::getInstall().getMarkup("107").fill(
            {data["position"].str(), PlayingLogic::format(data["value"].i64())}));
    }
}

void EventInGameTop::buildListPlayer(eng::JsonView leaderBoard) {
    filled_ = true;
    int index = 0;
    leaderBoard.forEach([&](eng::JsonView entry) {
        // Entries that are no objects are skipped before index advances, so the shading still
        // alternates and index ends as the number of rows built.
        if (!entry.isObject()) return;
        auto row = list_->addChild<EventInGameTopItem>();
        row->setup(entry, index++);
    });
    if (index == 0) {
        own_->setText(ControllLanguage::getInstall().getData("108"));
        return;
    }
    ClientToServer::getInstall().senData(SendEventGetPosAndValue::begin(event_.EventName));
}

} // namespace game
