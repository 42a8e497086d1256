#pragma once

#include "engine/core/Clock.h"
#include "game/controller/http/DocumentRequest.h"

#include <string>

namespace game::http {

// The request classes of the HTTP API, one per endpoint. Each dispatches its COMPLETE event with
// {data: document} unless it says otherwise; ControllHttpServer listens and applies the answer.

/// The jackpot list, polled every 10 s from the first `begin` on, whatever the answers.
class SendGetJackpotData final : public DocumentRequest {
public:
    static constexpr std::string_view COMPLETE = "comlete_get_jackpot_data";
    static constexpr eng::Millis kPeriod = 10000;
    SendGetJackpotData() : DocumentRequest({"SendGetJackpotData", "get_jackpot_data"}) {}
    void begin() override;

private:
    std::string_view complete() const override { return COMPLETE; }
    eng::TimerId next_ = 0;
};

class SendGetGameList final : public DocumentRequest {
public:
    static constexpr std::string_view COMPLETE = "complete_get_game_list";
    SendGetGameList() : DocumentRequest({"SendGetGameList", "get_game_list"}) {}

private:
    std::string_view complete() const override { return COMPLETE; }
};

class SendGetSlotsMoneyPerLine final : public DocumentRequest {
public:
    static constexpr std::string_view COMPLETE = "complete_get_game_list";
    SendGetSlotsMoneyPerLine()
        : DocumentRequest({"SendGetSlotsMoneyPerLine", "GetSlotsMoneyPerLine", Endpoint::Host::Api, true}) {}

private:
    std::string_view complete() const override { return COMPLETE; }
};

/// Replaces the bank table of the model itself; dispatches nothing.
class SendGetBanks final : public DocumentRequest {
public:
    static constexpr std::string_view COMPLETE = "complete_get_Banks";
    SendGetBanks() : DocumentRequest({"SendGetBanks", "GetBanks"}) {}

private:
    std::string_view complete() const override { return COMPLETE; }
    void onDocument(const eng::Json& document) override;
};

class SendGetShopItems final : public DocumentRequest {
public:
    static constexpr std::string_view COMPLETE = "get_shop_item_complete";
    SendGetShopItems() : DocumentRequest({"SendGetShopItems", "GetShopItems"}) {}

private:
    std::string_view complete() const override { return COMPLETE; }
};

/// Pushes "GetSellingAgencies" {data} on the bus itself.
class SendGetSellingAgencies final : public DocumentRequest {
public:
    static constexpr std::string_view COMPLETE = "complete_SendGetSellingAgencies";
    SendGetSellingAgencies()
        : DocumentRequest({"SendGetSellingAgencies", "GetSellingAgencies", Endpoint::Host::Api, true}) {}

private:
    std::string_view complete() const override { return COMPLETE; }
    void onDocument(const eng::Json& document) override;
};

/// The password reset by SMS for a user name; its answer may hold a new password or a code, so the
/// log shows none of it.
class SendGetResetPasswordSms final : public DocumentRequest {
public:
    static constexpr std::string_view COMPLETE = "comlete_get_reset_password";
    SendGetResetPasswordSms() : DocumentRequest({"SendGetResetPasswordSms", "GetResetPasswordSms"}) {}
    void beginReset(const std::string& username) {
        username_ = username;
        begin();
    }

private:
    std::string_view complete() const override { return COMPLETE; }
    eng::Json fields() const override { return {{"username", username_}}; }
    std::vector<std::string_view> secretMembers() const override { return {"info", "sms"}; }
    std::string username_;
};

/// An event's leader board, sent by POST with the JSON text {time, eventName} as the body.
class SendEventGetLeaderBoard final : public DocumentRequest {
public:
    static constexpr std::string_view COMPLETE = "complete_get_event_leader_board";
    SendEventGetLeaderBoard() : DocumentRequest({"SendEventGetLeaderBoard", "EventTopGetLeaderBoard"}) {}
    void setEventName(const std::string& eventName) { eventName_ = eventName; }
    void begin() override;

private:
    std::string_view complete() const override { return COMPLETE; }
    std::string eventName_;
};

/// Sends nothing: its `begin` is empty.
class SendGetKMCardVT final : public DocumentRequest {
public:
    static constexpr std::string_view COMPLETE = "complete_SendGetRateCardVT";
    SendGetKMCardVT() : DocumentRequest({"SendGetKMCardVT", "getKMCard"}) {}
    void begin() override {}

private:
    std::string_view complete() const override { return COMPLETE; }
};

/// The carriers' card rates from the exchange-rate host; pushes "GetRateCardVTComplete" {data} itself
/// when the answer's `error` is 0.
class SendGetRateCardVT final : public DocumentRequest {
public:
    static constexpr std::string_view COMPLETE = "complete_SendGetRateCardVT";
    SendGetRateCardVT() : DocumentRequest({"SendGetRateCardVT", "getRate", Endpoint::Host::Rate, true}) {}

private:
    std::string_view complete() const override { return COMPLETE; }
    eng::Json fields() const override;
    void onDocument(const eng::Json& document) override;
};

class SendEventGetList final : public DocumentRequest {
public:
    static constexpr std::string_view COMPLETE = "complete_get_list_event";
    SendEventGetList() : DocumentRequest({"SendEventGetList", "EventGetList"}) {}

private:
    std::string_view complete() const override { return COMPLETE; }
};

/// Dispatches the document itself, not {data: document}.
class SendVevidoGetInfo final : public DocumentRequest {
public:
    static constexpr std::string_view COMPLETE = "get_info_vevido_complete";
    SendVevidoGetInfo() : DocumentRequest({"SendVevidoGetInfo", "VevidoGetInfo"}) {}

private:
    std::string_view complete() const override { return COMPLETE; }
    void onDocument(const eng::Json& document) override { dispatch(COMPLETE, document); }
};

/// Dispatches the document itself, not {data: document}.
class SendZurAvoCaGetInfo final : public DocumentRequest {
public:
    static constexpr std::string_view COMPLETE = "get_info_zuravo_complete";
    SendZurAvoCaGetInfo() : DocumentRequest({"SendZurAvoCaGetInfo", "ZuravoGetInfo"}) {}

private:
    std::string_view complete() const override { return COMPLETE; }
    void onDocument(const eng::Json& document) override { dispatch(COMPLETE, document); }
};

/// Sets `smsMoneyRate` of the model itself when the answer has a rate; dispatches nothing.
class SendGetSmsChargingMoneyRate final : public DocumentRequest {
public:
    static constexpr std::string_view COMPLETE = "complete_get_sms_charging_money_rate";
    SendGetSmsChargingMoneyRate() : DocumentRequest({"SendGetSmsChargingMoneyRate", "GetSmsChargingMoneyRate"}) {}

private:
    std::string_view complete() const override { return COMPLETE; }
    void onDocument(const eng::Json& document) override;
};

/// The static game list "listgame3.json" on the game-list host.
class SendGetListGameFromServer final : public DocumentRequest {
public:
    static constexpr std::string_view COMPLETE = "complete_get_list_game_from_server";
    SendGetListGameFromServer()
        : DocumentRequest({"SendGetListGameFromServer", "listgame3.json", Endpoint::Host::GameList, true}) {}

private:
    std::string_view complete() const override { return COMPLETE; }
};

/// The last global texts of the notice ticker, which owns its own instance; dispatches {lines}.
class SendClientGetLast5GlobalTexts final : public DocumentRequest {
public:
    static constexpr std::string_view COMPLETE = "complete_client_get_last_5_global_text";
    SendClientGetLast5GlobalTexts() : DocumentRequest({"SendClientGetLast5GlobalTexts", "ClientGetLast5GlobalTexts"}) {}

private:
    std::string_view complete() const override { return COMPLETE; }
    void onDocument(const eng::Json& document) override;
};

} // namespace game::http
