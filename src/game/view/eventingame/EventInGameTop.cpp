#include "game/view/eventingame/EventInGameTop.h"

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
#include "game/view/dialog/ColumnRow.h"
#include "game/view/dialog/PopupFrame.h"
#include "game/view/widget/Widgets.h"

namespace game {

namespace {
constexpr std::string_view kLeaderBoardCall = "142", kOwnPlaceCall = "141";
constexpr float kTopListY = 95, kTopOwnY = kTopListY + EventInGameTop::kListH + 12;
constexpr std::uint32_t kTopInk = 0x38070C;

} // namespace

EventInGameTopItem::EventInGameTopItem() {
    row_ =
        addChild<ColumnRow>(kWidth, kHeight, std::vector<float>{350, 250}, "DialogBgPopup4", eng::Rect{12, 12, 12, 12});
    row_->setInk(kTopInk);
}

void EventInGameTopItem::setup(eng::JsonView entry, int index) {
    row_->setColumns({entry["PlayerName"].str(), PlayingLogic::format(entry["Value"].i64())});
    // The header look hides the background; the odd rows keep the shaded one.
    row_->setHeader(index % 2 == 0);
    row_->setInk(kTopInk);
}

EventInGameTop::EventInGameTop(DataEvent event) : event_(std::move(event)) {
    addChild<eng::Button>()->resize(kWidth, kHeight); // taps go no further down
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
    EventGame::getInstall().addListener(onStage_, EventGame::CHANGE_DATA_SCREEN, [this](const eng::Event& e) {
        const eng::JsonView typed = e.view();
        if (typed["type"].str() == kLeaderBoardCall && !filled_) buildListPlayer(typed["data"]["data"]["leaderBoard"]);
    });
    ControllHttpServer::getInstall().getEventLeaderBoard(event_.EventName);
}

void EventInGameTop::_removeFromStage() {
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
