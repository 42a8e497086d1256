#pragma once

#include "game/view/EntryFixture.h"

#include "engine/ui/Button.h"
#include "game/view/ControllDialog.h"
#include "game/view/ControllScreenDialog.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace test {

/// The logged-in client for the cashier's and the account's dialogs, with what their tests read of
/// the requests the stand-in received.
struct CashierFixture : ::testing::Test {
    EntryFixture client;
    void SetUp() override { client.login(); }

    /// The data of every request of `method` that the stand-in received, in order.
    [[nodiscard]] std::vector<eng::Json> sent(std::string_view method) const {
        std::vector<eng::Json> out;
        for (const auto& r : client.server.received())
            if (eng::JsonView(r)["method"].str() == method) out.push_back(eng::JsonView(r)["data"].raw());
        return out;
    }
    [[nodiscard]] int count(std::string_view method) const { return client.received(method); }
    static void press(eng::Button& button) { button.dispatch(eng::events::TRIGGERED); }
    /// Presses the OK (`ok`) or the cancel button of the two-button question.
    void answer(bool ok) {
        auto* question = game::ControllDialog::getInstall().shown("confirm");
        ASSERT_NE(question, nullptr);
        int seen = 0;
        for (const auto& child : question->children())
            if (auto* button = dynamic_cast<eng::Button*>(child.get()); button && seen++ == (ok ? 2 : 1)) {
                press(*button);
                break;
            }
        client.pump();
    }
    /// Pushes a reply of `callId` as the server would send it.
    void reply(std::string_view callId, bool success, eng::Json data = eng::Json::object()) {
        eng::Json message = {{"success", success}, {"callId", callId}};
        if (success)
            message["data"] = std::move(data);
        else
            message["error"] = {{"message", "refused"}};
        client.push(message);
    }
};

} // namespace test
