#include "game/Fakes.h"

#include "game/controller/http/ControllHttpServer.h"
#include "game/controller/http/SendLoadConfigServer.h"
#include "game/model/MainData.h"

#include <gtest/gtest.h>

#include <algorithm>

using game::MainData;

namespace {

constexpr const char* kLink = "http://127.0.0.1:1/config.json";

int jackpotRequests(const fakes::Http& http) {
    int n = 0;
    for (const auto& r : http.sent) n += r.url.find("get_jackpot_data") != std::string::npos;
    return n;
}
int configRequests(const fakes::Http& http) {
    int n = 0;
    for (const auto& r : http.sent) n += r.url.starts_with(kLink);
    return n;
}

void answerConfig(fakes::Http& http, const std::string& body) {
    auto it = std::find_if(http.pending.begin(), http.pending.end(),
                           [](const auto& p) { return p.request.url.starts_with(kLink); });
    ASSERT_NE(it, http.pending.end());
    auto pending = std::move(*it);
    http.pending.erase(it);
    pending.done(platform::HttpResponse{200, body, ""});
}

} // namespace

TEST(SendLoadConfigServer, AFailedFetchKeepsStartUpGoingAndAValidOneSetsTheSwitches) {
    fakes::Run run;
    auto& data = MainData::getInstall();
    data.linkConfig = kLink;
    data.currentVersion = 2;
    data.upStore = true;
    data.perCashout = 1.8;
    auto& http = game::ControllHttpServer::getInstall();
    http.getConfigServer();
    ASSERT_EQ(configRequests(run.http), 1);
    EXPECT_NE(run.http.sent.back().url.find("?time="), std::string::npos);

    // Not a document: the defaults, the jackpot poll, and the next fetch 60 s later.
    answerConfig(run.http, "<html>no</html>");
    EXPECT_FALSE(data.upStore);
    EXPECT_EQ(data.serverVersion, 2);
    EXPECT_EQ(jackpotRequests(run.http), 1);
    run.ctx.clock().advance(59'999);
    EXPECT_EQ(configRequests(run.http), 1);
    run.ctx.clock().advance(1);
    ASSERT_EQ(configRequests(run.http), 2);
    const int polls = jackpotRequests(run.http);

    // A valid document: copied, a server version below ours turns store-review mode on; an absent
    // switch is off and an absent number keeps its value. The poll is not started again.
    answerConfig(run.http, R"({"code":"01","data":{"clientVersion":9},"app":{"us":false,"sv":1,"lts":"x"}})");
    EXPECT_TRUE(data.upStore);
    EXPECT_EQ(data.serverVersion, 1);
    EXPECT_EQ(data.clientVersionServer, 9);
    EXPECT_FALSE(data.isShowGiaoCK);
    EXPECT_EQ(data.perCashout, 1.8);
    EXPECT_EQ(data.linkToStore, "x");
    EXPECT_EQ(jackpotRequests(run.http), polls);

    // A code "01" without its parts is no valid document either.
    run.ctx.clock().advance(60'000);
    answerConfig(run.http, R"({"code":"01"})");
    EXPECT_FALSE(data.upStore);
}

TEST(SendLoadConfigServer, TheTransportsTimeOutCountsAsAFailedFetch) {
    fakes::Run run;
    auto& data = MainData::getInstall();
    data.linkConfig = kLink;
    game::ControllHttpServer::getInstall().getConfigServer();
    run.ctx.clock().advance(61'000); // no answer at all
    EXPECT_EQ(jackpotRequests(run.http), 1);
    EXPECT_FALSE(game::ControllHttpServer::getInstall().configServer().ktFirst());
}

TEST(SendLoadConfigServer, TheAnswerIsLoggedWithItsSecretsMasked) {
    fakes::Run run;
    MainData::getInstall().linkConfig = kLink;
    game::ControllHttpServer::getInstall().getConfigServer();
    // A document whose deployment added a secret, then a body that is no document at all.
    answerConfig(run.http, R"({"code":"01","data":{"clientVersion":1,"token":"cfg-secret-77"},"app":{"sv":3}})");
    run.ctx.clock().advance(60'000);
    answerConfig(run.http, "password=cfg-secret-88");
    int lines = 0;
    for (const auto& line : run.logLines) {
        if (!line.starts_with("onGetDownLoad : ")) continue;
        ++lines;
        EXPECT_EQ(line.find("cfg-secret"), std::string::npos) << line;
    }
    EXPECT_EQ(lines, 2);
    EXPECT_NE(std::find_if(run.logLines.begin(), run.logLines.end(),
                           [](const std::string& l) { return l.find(R"("sv":3)") != std::string::npos; }),
              run.logLines.end());
}
