/*
 * Sends requests through MainRequest to a fake HTTP layer, then answers, delays or abandons them.
 * The address and body of what was sent are compared as text, and the outcomes are collected
 * through one callback. Time-outs run on the fake clock, and finished requests are counted after
 * the end of a turn.
 */
#include "game/Fakes.h"
#include "game/request/MainRequest.h"

using game::HTTPRequest;
using game::MainRequest;

namespace {

// The callback keeps a pointer to this object, so it must stay in place while a request can still
// report.
struct Outcomes {
    std::vector<eng::Json> got;
    HTTPRequest::Callback callback() {
        return [this](const eng::Json& outcome) { got.push_back(outcome); };
    }
};

} // namespace

TEST(HTTPRequest, FormVariablesOfAnObject) {
    // The caller's "time" of 1 is dropped in favour of the given clock value, which goes last. The
    // id does not fit in 32 bits and must still be written in full digits.
    EXPECT_EQ(HTTPRequest::formVariables({{"username", "lan anh"}, {"time", 1}, {"id", 6000000000}}, 1700000000123),
              "cache=no+cache&username=lan+anh&id=6000000000&time=1700000000123");
    EXPECT_EQ(HTTPRequest::formVariables(eng::Json::object(), 5), "cache=no+cache&time=5");
    // Reserved characters are escaped, and the last letter becomes its two UTF-8 bytes, C4 and 91.
    EXPECT_EQ(HTTPRequest::formVariables({{"q", "a&b=c/đ"}}, 5), "cache=no+cache&q=a%26b%3Dc%2F%C4%91&time=5");
}

TEST(HTTPRequest, GetPostAndTheirHeaders) {
    fakes::Run run;
    run.ctx.setCalendar([] { return std::int64_t(42); });
    MainRequest main;
    Outcomes outcomes;
    main.sendRequest_Get("http://h:2095/GetBanks", eng::Json::object(), outcomes.callback());
    // This address already has a query, so the variables are joined with an ampersand instead of a
    // second question mark.
    main.sendRequest_Get("http://h:2095/x?a=1", eng::Json{{"username", "u"}}, outcomes.callback());
    main.sendRequest_Post("http://h:2095/EventTopGetLeaderBoard", R"({"eventName":"E"})", outcomes.callback());
    ASSERT_EQ(run.http.sent.size(), 3u);
    EXPECT_EQ(run.http.sent[0].url, "http://h:2095/GetBanks?cache=no+cache&time=42");
    EXPECT_EQ(run.http.sent[1].url, "http://h:2095/x?a=1&cache=no+cache&username=u&time=42");
    EXPECT_EQ(run.http.sent[2].method, "POST");
    EXPECT_EQ(run.http.sent[2].body, R"({"eventName":"E"})");
    // A POST gets no cache or time variables in its address.
    EXPECT_EQ(run.http.sent[2].url, "http://h:2095/EventTopGetLeaderBoard");
    for (const auto& r : run.http.sent) EXPECT_EQ(r.headers.at("pragma"), "no-cache");

    // Both in flight report, each once.
    run.http.answer(200, R"({"BIDV":"1"})");
    run.http.answer(404, "not here");
    run.http.answer(0, "", "connection refused");
    ASSERT_EQ(outcomes.got.size(), 3u);
    // The body is handed on as text, not parsed.
    EXPECT_EQ(outcomes.got[0], (eng::Json{{"status", "true"}, {"data", R"({"BIDV":"1"})"}}));
    EXPECT_EQ(outcomes.got[1], (eng::Json{{"status", "IO_ERROR"}, {"description", "link bị sai rùi"}}));
    EXPECT_EQ(outcomes.got[2]["status"], "IO_ERROR");
    EXPECT_EQ(run.logLines.back(), "IO_ERROR - Link này bị sai rùi connection refused");
    // The count of open requests is read after the turn has ended; the timer check shows that no
    // time-out is left behind.
    run.ctx.endTurn();
    EXPECT_EQ(main.openRequests(), 0u);
    EXPECT_EQ(run.ctx.clock().timerCount(), 0u);
}

TEST(HTTPRequest, TimeOutEndsWithoutAnOutcomeAndALateAnswerReachesNobody) {
    fakes::Run run;
    MainRequest main;
    Outcomes outcomes;
    main.sendRequest_Get("http://h/slow", eng::Json::object(), outcomes.callback());
    int completes = 0;
    main.httpRequest()->addListener(run.listener, HTTPRequest::LOAD_COMPLETE, [&](const eng::Event&) { ++completes; });
    // A copy of the answer function, so that it can still be called after the request was
    // cancelled.
    auto late = run.http.pending.front().done;
    // The limit is 60000 ms: nothing happens one millisecond before it, and the next one completes
    // and cancels the request.
    run.ctx.clock().advance(59999);
    EXPECT_EQ(completes, 0);
    run.ctx.clock().advance(1);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(run.http.cancelled, (std::vector<std::uint64_t>{1}));
    // Tried before and after the end of the turn; neither call may produce an outcome or a second
    // completion.
    late(platform::HttpResponse{200, "{}", ""});
    run.ctx.endTurn();
    late(platform::HttpResponse{200, "{}", ""});
    EXPECT_TRUE(outcomes.got.empty());
    EXPECT_EQ(completes, 1);
}

TEST(HTTPRequest, GoingAwayCancelsWhatIsOpen) {
    fakes::Run run;
    Outcomes outcomes;
    {
        MainRequest main;
        main.sendRequest_Get("http://h/a", eng::Json::object(), outcomes.callback());
    }
    EXPECT_EQ(run.http.cancelled, (std::vector<std::uint64_t>{1}));
    // Twice the time-out, so a timer that outlived its request would have fired by now.
    run.ctx.clock().advance(120000);
    EXPECT_TRUE(outcomes.got.empty());
}
