#pragma once

#include "LocalHttp.h"
#include "LocalWebSocket.h"
#include "Standin.h"

#include "engine/core/Context.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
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
    std::int64_t me = 0; // the own id, once a fixture has logged in
    int mySeat = -1;     // the own seat, from the latest `sitAt`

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
    /// Logs in and asks for a seat at `stake` in a room of `code`; gives the join reply, and notes
    /// the own id and the own seat in it.
    eng::Json sitAt(const std::string& code, std::int64_t stake = 1'000) {
        connect();
        me = eng::JsonView(login())["data"]["player_id"].i64();
        eng::Json reply =
            ask("join_requirement", "72", {{"game_code", code}, {"currency_type", "money"}, {"requirement", stake}});
        eng::JsonView(reply)["data"]["players"].forEachMember([&](std::string_view seat, eng::JsonView p) {
            if (p["id"].i64() == me) mySeat = std::stoi(std::string(seat));
        });
        return reply;
    }
    /// Sends a move to the room of `code`; its reply and what follows stay in `heard`.
    void sendMove(const std::string& code, const std::string& method, const std::string& callId, eng::Json data) {
        data["game_code"] = code;
        data["currency_type"] = "money";
        socket.send(eng::writeJson({{"method", method}, {"callId", callId}, {"data", std::move(data)}}));
        socket.poll();
    }
    /// The latest reply heard to `callId`, or null.
    [[nodiscard]] eng::Json lastReply(const std::string& callId) const {
        for (auto it = heard.rbegin(); it != heard.rend(); ++it)
            if (!it->contains("method") && eng::JsonView(*it)["callId"].str() == callId) return *it;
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
