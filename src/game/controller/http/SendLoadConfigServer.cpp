/*
 * Runs the configuration cycle: begin fetches, onComplete applies the document or the defaults,
 * then sets the timer that calls begin again. Two paths lead to onComplete, the request's callback
 * and its LOAD_COMPLETE listener, and answered_ tells the second whether the first has run. The
 * tables pair JSON keys with MainData members, so that apply can copy them in loops.
 */
#include "game/controller/http/SendLoadConfigServer.h"

#include "engine/core/Context.h"
#include "engine/text/Markup.h"
#include "game/controller/http/ControllHttpServer.h"
#include "game/log/Console.h"
#include "game/model/MainData.h"
#include "game/request/HTTPRequest.h"
#include "game/view/ControllDialog.h"

namespace game {

namespace {

using ConfigSwitch = bool MainData::*;
using ConfigNumber = double MainData::*;
using ConfigText = std::string MainData::*;

/// The keys of the document's `app` and where they go; `data.clientVersion` goes apart.
constexpr struct {
    std::string_view key;
    ConfigSwitch field;
} kSwitches[] = {
    {"us", &MainData::upStore},
    {"isShowNapSms", &MainData::isShowNapSms},
    {"isShowInapp", &MainData::isShowInapp},
    {"isShowNapCard", &MainData::isShowNapCard},
    {"isShowNapCardVT", &MainData::isShowNapCardVT},
    {"isShowNapNganHang", &MainData::isShowNapNganHang},
    {"isShowCho", &MainData::isShowCho},
    {"isShowGiaoDich", &MainData::isShowGiaoDich},
    {"isShowGiaoCK", &MainData::isShowGiaoCK},
    {"isShowGiaoDSB", &MainData::isShowGiaoDSB},
    {"isShowGiaoDSM", &MainData::isShowGiaoDSM},
    {"isShowMiniGameZ23", &MainData::isShowMiniGameZ23},
    {"isCheckLogin", &MainData::isCheckLogin},
    {"isVTCard", &MainData::isVTCard},
    {"isMBCard", &MainData::isMBCard},
    {"isVNCard", &MainData::isVNCard},
};
constexpr struct {
    std::string_view key;
    ConfigNumber field;
} kNumbers[] = {
    {"sv", &MainData::serverVersion},
    {"perCashout", &MainData::perCashout},
    {"perCardBank", &MainData::perCardBank},
};
constexpr struct {
    std::string_view key;
    ConfigText field;
} kTexts[] = {
    {"lts", &MainData::linkToStore},
    {"strSmsOther", &MainData::strSmsOther},
    {"strSmsViettel", &MainData::strSmsViettel},
};

constexpr std::string_view kValid = "01";
constexpr std::string_view kNewVersion = "Đã có phiên bản mới. bạn hãy cập nhật.";

} // namespace

void SendLoadConfigServer::begin() {
    // A begin called by hand while a timer is pending replaces that timer, which keeps a single
    // cycle going.
    eng::Context::current().clock().cancel(next_);
    next_ = 0;
    // Cleared before sending, so that an answer to the previous fetch can't hide a time-out of
    // this one.
    answered_ = false;
    auto& data = MainData::getInstall();
    const std::string url = data.linkConfig + "?time=" + std::to_string(eng::Context::current().calendarNow());
    mainRequest.sendRequest_Get(url, eng::Json::object(), [this](const eng::Json& outcome) {
        answered_ = true;
        onComplete(outcome);
    });
    // The transport's time-out ends a request without an answer: that counts as a failed fetch.
    if (auto* request = mainRequest.httpRequest())
        request->addListener(*this, HTTPRequest::LOAD_COMPLETE, [this](const eng::Event&) {
            if (!answered_) onComplete({{"status", "IO_ERROR"}, {"description", "time-out"}});
        });
}

void SendLoadConfigServer::onComplete(const eng::Json& outcome) {
    answered_ = true;
    if (Console::debugging()) Console::debug("onGetDownLoad : " + eng::writeJson(Console::maskedOutcome(outcome)));
    const eng::JsonView o(outcome);
    bool parsed = false;
    // A failed load leaves parsed false, so it takes the same default branch as a body that can't
    // be parsed.
    const eng::Json document = o["status"].str() == "IO_ERROR" ? eng::Json() : eng::parseJson(o["data"].str(), &parsed);
    const eng::JsonView d(document);
    // A document without its two parts is no valid document either.
    if (parsed && d["code"].str() == kValid && d["data"].isObject() && d["app"].isObject())
        apply(d);
    else
        setDefaulApp();
    // Comes after the model is updated, so the first poll starts with the configuration or the
    // defaults in place.
    getJackpot();
    // Reached on success and failure alike; the next fetch depends on it, since begin sets no
    // timer itself.
    next_ = eng::Context::current().clock().after(*this, kPeriod, [this] { begin(); });
}

void SendLoadConfigServer::apply(eng::JsonView document) {
    auto& data = MainData::getInstall();
    const eng::JsonView app = document["app"];
    // An absent switch is off and an absent text empty; an absent number keeps its value.
    for (const auto& s : kSwitches) data.*s.field = app[s.key].boolean();
    for (const auto& t : kTexts) data.*t.field = app[t.key].str();
    for (const auto& n : kNumbers) app[n.key].readTo(data.*n.field);
    document["data"]["clientVersion"].readTo(data.clientVersionServer);
    // Must follow the loops, because it overrides the "us" switch: with serverVersion 2 and
    // currentVersion 3, upStore ends true even if "us" was false.
    if (data.serverVersion < data.currentVersion) data.upStore = true;
    if (data.isMobile && data.clientVersion < data.clientVersionServer)
        ControllDialog::getInstall().addDialogXacNhan(eng::Markup::escape(kNewVersion), [] { _callToStore(); });
}

// Touches two members and leaves the others as they are, so after a failed fetch the remaining
// switches, numbers and texts still hold what the last valid document gave.
void SendLoadConfigServer::setDefaulApp() {
    auto& data = MainData::getInstall();
    data.upStore = false;
    data.serverVersion = data.currentVersion;
}

void SendLoadConfigServer::getJackpot() {
    if (!ktFirst_) return;
    // Cleared before the poll starts, so later answers return above and don't restart it every
    // minute.
    ktFirst_ = false;
    ControllHttpServer::getInstall().getJackpotData();
}

} // namespace game
