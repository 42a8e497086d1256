#pragma once

#include "LocalHttp.h"
#include "LocalWebSocket.h"
#include "Standin.h"

#include "engine/core/Context.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// A client of the stand-in in this process, on the test's clock.
struct StandinFixture : ::testing::Test {
    eng::Context context;
    std::vector<std::string> logLines;
    standin::Standin server{context.clock(), {.log = [this](const std::string& l) { logLines.push_back(l); }}};
    standin::LocalWebSocket socket{server};
    standin::LocalHttp http{server};
    std::vector<eng::Json> heard;
    std::optional<std::string> closed;

    void connect() {
        closed.reset();
        socket.connect("127.0.0.1", 2052, "/ws",
                       {.onMessage = [this](const std::string& text) { heard.push_back(eng::parseJson(text)); },
                        .onClose = [this](const std::string& reason) { closed = reason; }});
        socket.poll();
        ASSERT_TRUE(socket.isOpen());
    }
    /// Sends a request and gives the reply that carries its callId, or null.
    eng::Json ask(const std::string& method, const std::string& callId, eng::Json data = eng::Json::object()) {
        heard.clear();
        socket.send(eng::writeJson({{"method", method}, {"callId", callId}, {"data", std::move(data)}}));
        socket.poll();
        for (const auto& m : heard)
            if (eng::JsonView(m)["callId"].str() == callId && !m.contains("method")) return m;
        return eng::Json();
    }
    eng::Json login(const std::string& user = "demo", const std::string& password = "demo1234",
                    const std::string& type = "auth_player_by_password", const std::string& mobile = "") {
        return ask("auth", "1", {{"type", type}, {"username", user}, {"password", password}, {"mobile", mobile}});
    }
    /// Moves time on until a message passes `test`, at most `limit`; gives it, or null.
    eng::Json until(const std::function<bool(eng::JsonView)>& test, eng::Millis limit = 600'000) {
        std::size_t seen = 0;
        for (eng::Millis t = 0; t <= limit; t += 100) {
            for (; seen < heard.size(); ++seen)
                if (test(eng::JsonView(heard[seen]))) return heard[seen];
            context.clock().advance(100);
            socket.poll();
        }
        return eng::Json();
    }
    static std::function<bool(eng::JsonView)> method(const std::string& name) {
        return [name](eng::JsonView m) { return m["method"].str() == name; };
    }
    platform::HttpResponse get(const std::string& target) {
        std::optional<platform::HttpResponse> got;
        const std::string url = target.starts_with("/") ? "http://127.0.0.1:2095" + target : target;
        http.request({.url = url}, [&](const platform::HttpResponse& r) { got = r; });
        http.poll();
        return got.value_or(platform::HttpResponse{});
    }
};
