/*
 * Wires the completion event of each HTTP request object to the rest of the client. The
 * constructor registers the handlers; each then either stores the answer in MainData, passes it on
 * over the event bus, or does both. Where an answer is stored and announced, storing comes first,
 * so that listeners find the new value.
 */
#include "game/controller/http/ControllHttpServer.h"

#include "game/controller/event/EventGame.h"
#include "game/controller/server/getDataServer/GetGameList.h"
#include "game/model/MainData.h"

namespace game {

namespace {

// The answer's content sits under "data" in the event. Handlers that forward e.data pass on the
// whole wrapper instead, so their receivers have to step into "data" themselves.
eng::JsonView document(const eng::Event& e) { return e.view()["data"]; }

} // namespace

ControllHttpServer::ControllHttpServer() {
    auto& bus = EventGame::getInstall();
    jackpot_.addListener(*this, http::SendGetJackpotData::COMPLETE, [this, &bus](const eng::Event& e) {
        // The first answer starts the client before the list is stored; the push right after brings it.
        if (!ktFistGetJackpot_) {
            // Set before the push, so a further answer handled during that push cannot announce
            // the start again.
            ktFistGetJackpot_ = true;
            bus.PushEvent(EventGame::GET_JACKPOT_COMPLETE);
        }
        auto& md = MainData::getInstall();
        md.objJackPot = document(e).raw();
        bus.PushEvent(EventGame::CHANG_JACKPOT_GAME, md.objJackPot);
    });
    gameList_.addListener(*this, http::SendGetGameList::COMPLETE, [&bus](const eng::Event& e) {
        // The list is processed before "3" goes out, so listeners to "3" run after it.
        GetGameList::begin(document(e));
        bus.sendData("3");
    });
    slotMoney_.addListener(*this, http::SendGetSlotsMoneyPerLine::COMPLETE, [](const eng::Event& e) {
        // An answer that is no object is ignored and the earlier value stays in place.
        if (document(e).isObject()) MainData::getInstall().objBetSlot = document(e).raw();
    });
    shopItems_.addListener(*this, http::SendGetShopItems::COMPLETE,
                           [&bus](const eng::Event& e) { bus.PushEvent(EventGame::GetShopItems, e.data); });
    resetPassword_.addListener(*this, http::SendGetResetPasswordSms::COMPLETE,
                               [&bus](const eng::Event& e) { bus.sendData("148", e.data); });
    leaderBoard_.addListener(*this, http::SendEventGetLeaderBoard::COMPLETE,
                             [&bus](const eng::Event& e) { bus.sendData("142", e.data); });
    eventList_.addListener(*this, http::SendEventGetList::COMPLETE, [](const eng::Event& e) {
        // The whole event list is rebuilt from this answer and handed over in one call.
        MainData::getInstall().setArrEvent(buildDataTab(document(e).raw()));
    });
    vevidoInfo_.addListener(*this, http::SendVevidoGetInfo::COMPLETE,
                            [&bus](const eng::Event& e) { bus.PushEvent(EventGame::VevidoGetInfo, e.data); });
    zuravoInfo_.addListener(*this, http::SendZurAvoCaGetInfo::COMPLETE,
                            [&bus](const eng::Event& e) { bus.PushEvent(EventGame::ZurAvoGetInfo, e.data); });
    listGameFromServer_.addListener(*this, http::SendGetListGameFromServer::COMPLETE, [&bus](const eng::Event& e) {
        bus.PushEvent(EventGame::GET_LIST_GAME_FROM_SERVER_COMPLETE, e.data);
    });
}

// Flattens the three lists into one vector, list after list and in the order within each. The type
// records the source list: 0 for "EventCPs", 1 for "EventSCs" and 2 for "EventTops".
std::vector<DataEvent> ControllHttpServer::buildDataTab(const eng::Json& document) {
    std::vector<DataEvent> events;
    eng::JsonView d(document);
    int type = 0;
    for (std::string_view list : {"EventCPs", "EventSCs", "EventTops"}) {
        d[list].forEach([&](eng::JsonView e) {
            DataEvent ev;
            ev.gameCode = e["GameCode"].str();
            ev.Description = e["Description"].str();
            ev.EventDisplayName = e["EventDisplayName"].str();
            ev.EventName = e["EventName"].str();
            ev.FinishingTime = e["FinishingTime"].str();
            ev.StartingTime = e["StartingTime"].str();
            // Without a "Url" key, url keeps the default of DataEvent.
            if (e.has("Url")) ev.url = e["Url"].str();
            ev.type = type;
            events.push_back(std::move(ev));
        });
        // Advanced once per list and not per event, so an empty list still uses up its number:
        // with no "EventCPs" entries, those of "EventSCs" still get 1.
        ++type;
    }
    return events;
}

} // namespace game
