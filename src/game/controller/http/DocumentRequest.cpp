/*
 * Sends a request as its Endpoint describes and turns the raw outcome into a parsed document.
 * Control runs from begin through send to onComplete and on to onDocument, which a subclass may
 * override. The attempt count is reset in begin and not in send, so that a retry can call send
 * again without starting the count afresh.
 */
#include "game/controller/http/DocumentRequest.h"

#include "engine/core/Context.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/model/Settings.h"

namespace game::http {

std::string DocumentRequest::url() const {
    const Settings& settings = Settings::getInstall();
    std::string host = endpoint_.host == Endpoint::Host::GameList ? settings.gameListHost
                       : endpoint_.host == Endpoint::Host::Rate   ? settings.rateHost
                                                                  : MainData::getInstall().getIP();
    return "http://" + host + "/" + std::string(endpoint_.path);
}

void DocumentRequest::begin() {
    attempts_ = 0;
    send();
}

void DocumentRequest::send() {
    ++attempts_;
    eng::Json value = fields();
    // Set after fields(), so a retry carries a new time.
    value["time"] = eng::Context::current().calendarNow();
    mainRequest.sendRequest_Get(url(), value, [this](const eng::Json& outcome) { onComplete(outcome); });
}

void DocumentRequest::onComplete(const eng::Json& outcome) {
    eng::JsonView o(outcome);
    if (Console::debugging())
        Console::debug(std::string(endpoint_.name) + " : " +
                       eng::writeJson(Console::maskedOutcome(outcome, secretMembers())));

    if (o["status"].str() == "IO_ERROR") {
        // The count already includes the failed attempt: failures 1 and 2 send again, failure 3
        // ends the request without an event.
        if (endpoint_.retry && attempts_ < kMaxAttempts) send();
        return;
    }
    bool ok = false;
    eng::Json document = eng::parseJson(o["data"].str(), &ok);
    if (ok) onDocument(document);
}

void DocumentRequest::onDocument(const eng::Json& document) {
    eng::Json data = eng::Json::object();
    data["data"] = document;
    dispatch(complete(), std::move(data));
}

} // namespace game::http
