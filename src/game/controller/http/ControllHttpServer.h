#pragma once

#include "engine/core/Context.h"
#include "engine/core/Owner.h"
#include "game/controller/http/HttpRequests.h"
#include "game/controller/http/SendLoadConfigServer.h"
#include "game/model/DataEvent.h"

#include <string>
#include <vector>

namespace game {

/// The client's one entry to the HTTP API: one operation per service, each over a long-lived request
/// object, with the jackpot poll that the home screen and the jackpot counters follow. Answers land
/// in MainData or go out on EventGame; failures are never shown.
class ControllHttpServer : public eng::Owner {
public:
    ControllHttpServer();
    static ControllHttpServer& getInstall() { return eng::Context::current().instance<ControllHttpServer>(); }

    /// Starts (or restarts) the 10 s jackpot poll. The first answer pushes "get_jackpot_complete";
    /// every answer replaces `objJackPot` and pushes "change_jackpot_game".
    void getJackpotData() { jackpot_.begin(); }
    /// The game catalogue into the model, then `sendData("3")`.
    void getListGame() { gameList_.begin(); }
    /// The slot stakes into `objBetSlot`.
    void getSlotMoneyPerLine() { slotMoney_.begin(); }
    /// The bank list into `objBankName`.
    void getBanks() { banks_.begin(); }
    /// Pushes "GetShopItems" {data}.
    void getShopItem() { shopItems_.begin(); }
    /// Pushes "GetSellingAgencies" {data}.
    void getSellerAgencies() { sellingAgencies_.begin(); }
    /// `sendData("148", {data})`.
    void getResetPassword(const std::string& username) { resetPassword_.beginReset(username); }
    /// `sendData("142", {data})`.
    void getEventLeaderBoard(const std::string& eventName) {
        leaderBoard_.setEventName(eventName);
        leaderBoard_.begin();
    }
    /// Sends nothing.
    void getKMCardVT() { kmCard_.begin(); }
    /// Pushes "GetRateCardVTComplete" {data} when the rates came.
    void getRateCardVT() { rateCard_.begin(); }
    /// The events as DataEvent records into `arrEvent` (`setArrEvent`).
    void getListEvent() { eventList_.begin(); }
    /// Pushes "VevidoGetInfo" with the document.
    void getVevIdoInfo() { vevidoInfo_.begin(); }
    /// Pushes "ZurAvoGetInfo" with the document.
    void getZurAvoInfo() { zuravoInfo_.begin(); }
    /// The SMS rate into `smsMoneyRate`.
    void getSmsChargingMoneyRate() { smsRate_.begin(); }
    /// The remote configuration, every 60 s from now on; its first answer starts the jackpot poll.
    void getConfigServer() { config_.begin(); }
    [[nodiscard]] const SendLoadConfigServer& configServer() const { return config_; }
    /// Pushes "get_list_game_from_server" {data}.
    void getListGameFromServer() { listGameFromServer_.begin(); }

    /// The events of an event-list document, in the order EventCPs, EventSCs, EventTops; a missing
    /// list adds none.
    static std::vector<DataEvent> buildDataTab(const eng::Json& document);

    [[nodiscard]] bool ktFistGetJackpot() const { return ktFistGetJackpot_; }

private:
    bool ktFistGetJackpot_ = false;
    http::SendGetJackpotData jackpot_;
    http::SendGetGameList gameList_;
    http::SendGetSlotsMoneyPerLine slotMoney_;
    http::SendGetBanks banks_;
    http::SendGetShopItems shopItems_;
    http::SendGetSellingAgencies sellingAgencies_;
    http::SendGetResetPasswordSms resetPassword_;
    http::SendEventGetLeaderBoard leaderBoard_;
    http::SendGetKMCardVT kmCard_;
    http::SendGetRateCardVT rateCard_;
    http::SendEventGetList eventList_;
    http::SendVevidoGetInfo vevidoInfo_;
    http::SendZurAvoCaGetInfo zuravoInfo_;
    http::SendGetSmsChargingMoneyRate smsRate_;
    http::SendGetListGameFromServer listGameFromServer_;
    SendLoadConfigServer config_;
};

} // namespace game
