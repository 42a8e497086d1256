/*
 * Exercises CurlHttp against a NetPeer on loopback, judging it by the responses its callbacks
 * deliver. Each test gets its own peer and client from the fixture, whose fetch turns the callback
 * interface into a blocking call by polling until the response is in. The overlap test calls
 * request, cancel and poll itself, since it needs several requests pending at once.
 */
#include "NetPeer.h"
#include "platform/desktop/CurlHttp.h"

#include <gtest/gtest.h>

#include <optional>

using platform::CurlHttp;
using platform::HttpRequest;
using platform::HttpResponse;

struct HttpFixture : ::testing::Test {
    // Declared before http so that the client is destroyed first, while the peer still runs.
    test::NetPeer peer;
    CurlHttp http;

    void SetUp() override { ASSERT_EQ(peer.error(), ""); }

    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> got;
        http.request(request, [&](const HttpResponse& r) { got = r; });
        // A timeout is recorded as a failure but does not stop the test, which goes on with a
        // default response.
        EXPECT_TRUE(test::pumpUntil([&] { http.poll(); }, [&] { return got.has_value(); }));
        return got.value_or(HttpResponse{});
    }
    HttpResponse get(const std::string& url, std::size_t maxBytes = 8 << 20) {
        return fetch({.url = url, .maxBytes = maxBytes});
    }
};

TEST_F(HttpFixture, RequestsGoOutAsGiven) {
    auto r = fetch({.method = "POST",
                    .url = peer.http("/echo?a=1"),
                    .headers = {{"pragma", "no-cache"}},
                    .body = "cache=no+cache&username=an"});
    ASSERT_TRUE(r.ok()) << r.error;
    auto doc = eng::parseJson(r.body);
    eng::JsonView seen(doc);
    EXPECT_EQ(seen["method"].str(), "POST");
    EXPECT_EQ(seen["url"].str(), "/echo?a=1");
    EXPECT_EQ(seen["headers"]["pragma"].str(), "no-cache");
    // The request names no content type, so this one has to be added on the way out.
    EXPECT_EQ(seen["headers"]["content-type"].str(), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen["body"].str(), "cache=no+cache&username=an");
}

TEST_F(HttpFixture, ErrorStatusesAreFailedLoads) {
    for (int status : {404, 500}) {
        auto r = get(peer.http("/status?n=" + std::to_string(status)));
        EXPECT_EQ(r.status, status);
        EXPECT_FALSE(r.ok());
        EXPECT_FALSE(r.error.empty());
    }
}

TEST_F(HttpFixture, RedirectsAreFollowedToHttpOnly) {
    const std::string here = peer.http("/echo");
    EXPECT_TRUE(get(peer.http("/redirect?to=" + here)).ok());
    for (const char* target : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/"}) {
        SCOPED_TRACE(target);
        auto r = get(peer.http("/redirect?to=") + target);
        EXPECT_FALSE(r.ok());
        // An empty body shows that nothing came through from the redirect's target.
        EXPECT_EQ(r.body, "");
    }
    auto direct = get("file:///etc/hostname");
    EXPECT_EQ(direct.status, 0);
    EXPECT_EQ(direct.body, "");
}

TEST_F(HttpFixture, BodiesAreCappedHoweverTheyAreSent) {
    struct Case {
        const char* path;
        std::size_t bytes;
        bool fits;
    };
    const std::size_t cap = 50000;
    // Both sides of the limit are tried: 50000 bytes fit a cap of 50000, while 50001 must fail
    // with an empty body, not a 50000-byte prefix.
    for (const auto& c : {Case{"/chunked", cap, true}, Case{"/chunked", cap + 1, false}, Case{"/sized", cap, true},
                          Case{"/sized", cap + 1, false}}) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.bytes));
        auto r = get(peer.http(std::string(c.path) + "?n=" + std::to_string(c.bytes)), cap);
        EXPECT_EQ(r.ok(), c.fits) << r.error;
        EXPECT_EQ(r.body.size(), c.fits ? c.bytes : 0u);
    }
}

TEST_F(HttpFixture, CertificatesAreVerified) {
    auto r = get("https://127.0.0.1:" + std::to_string(peer.httpsPort) + "/echo");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
}

TEST_F(HttpFixture, OverlappingRequestsEachReportAndCancelledOnesNever) {
    int first = 0, second = 0, cancelled = 0;
    http.request({.url = peer.http("/echo?1")}, [&](const HttpResponse& r) { first += r.ok(); });
    auto id = http.request({.url = peer.http("/echo?2")}, [&](const HttpResponse&) { ++cancelled; });
    // second reaches 2 only if this request and the one started inside its callback both succeed,
    // so starting a request during poll is covered too.
    http.request({.url = peer.http("/echo?3")}, [&](const HttpResponse& r) {
        second += r.ok();
        http.request({.url = peer.http("/echo?4")}, [&](const HttpResponse& again) { second += again.ok(); });
    });
    http.cancel(id);
    ASSERT_TRUE(test::pumpUntil([&] { http.poll(); }, [&] { return first == 1 && second == 2; }));
    EXPECT_EQ(cancelled, 0);
}

TEST_F(HttpFixture, NoServerIsAFailedLoad) {
    int port = 0;
    {
        test::NetPeer gone;
        // The port is copied out before the scope ends; the destructor then waits for the process
        // to exit, so its listener is gone before the request.
        port = gone.httpPort;
    }
    auto r = get("http://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
}
