/*
 * Holds the overrides of the request classes that depart from the plain DocumentRequest path.
 * Answers still pass through the base onComplete, so a handler here gets parsed JSON, though its
 * shape may be anything. Results go into MainData, onto the EventGame bus, or out as the request's
 * own event.
 */
#include "game/controller/http/HttpRequests.h"

#include "engine/core/Context.h"
#include "game/controller/event/EventGame.h"
#include "game/model/MainData.h"

namespace game::http {

void SendGetJackpotData::begin() {
    auto& clock = eng::Context::current().clock();
    // Without this, a second begin would leave the earlier timer running and two polls side by
    // side.
    clock.cancel(next_);
    DocumentRequest::begin();
    // Armed when the request is sent, not when it is answered, so a lost answer can't stop the
    // poll.
    next_ = clock.after(*this, kPeriod, [this] { begin(); });
}

void SendGetBanks::onDocument(const eng::Json& document) {
    if (document.is_object()) MainData::getInstall().objBankName = document;
}

void SendGetSellingAgencies::onDocument(const eng::Json& document) {
    eng::Json data = eng::Json::object();
    data["data"] = document;
    EventGame::getInstall().PushEvent(EventGame::GetSellingAgencies, std::move(data));
}

void SendEventGetLeaderBoard::begin() {
    eng::Json body = eng::Json::object();
    body["time"] = eng::Context::current().calendarNow();
    body["eventName"] = eventName_;
    // This goes round DocumentRequest::send, so fields() and the attempt count play no part here.
    mainRequest.sendRequest_Post(url(), eng::writeJson(body),
                                 [this](const eng::Json& outcome) { onComplete(outcome); });
}

eng::Json SendGetRateCardVT::fields() const {
    eng::Json f = eng::Json::object();
    f["id"] = MainData::getInstall().player().player_id;
    return f;
}

void SendGetRateCardVT::onDocument(const eng::Json& document) {
    eng::JsonView d(document);
    if (!d["error"].exists() || d["error"].num(-1) != 0) return;
    eng::Json data = eng::Json::object();
    data["data"] = document;
    EventGame::getInstall().PushEvent(EventGame::GetRateCardVTComplete, std::move(data));
}

void SendGetSmsChargingMoneyRate::onDocument(const eng::Json& document) {
    eng::JsonView rate = eng::JsonView(document)["SmsChargingMoneyRate"];
    if (rate.exists()) rate.readTo(MainData::getInstall().smsMoneyRate);
}

void SendClientGetLast5GlobalTexts::onDocument(const eng::Json& document) {
    // An answer without its list is no answer: the ticker keeps its text and asks no more.
    eng::JsonView lines = eng::JsonView(document)["lines"];
    if (!lines.isArray()) return;
    eng::Json data = eng::Json::object();
    data["lines"] = lines.raw();
    dispatch(COMPLETE, std::move(data));
}

} // namespace game::http
