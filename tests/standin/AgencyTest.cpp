#include "StandinFixture.h"

#include "games/Shop.h"

#include <gtest/gtest.h>

using eng::Json;
using eng::JsonView;

struct AgencyStandin : StandinFixture {
    void SetUp() override {
        connect();
        login();
    }
    // The account must exist, as the result of the lookup is dereferenced unchecked.
    standin::Account& me() { return *server.accounts().find("demo"); }
    /// A captcha answered as its picture reads.
    Json answered() {
        const auto id = JsonView(ask("createCaptcha", "139"))["data"]["CaptchaId"].str();
        return {{"captchaId", id}, {"captchaDigits", standin::Shop::of(server)->captchaCode(id).value_or("")}};
    }
    // Each call fetches a new captcha, so one refused attempt cannot spoil the next. The arguments
    // are Json so that a null recipient or a fractional amount can be sent.
    Json transfer(Json target, Json amount, bool rightCaptcha = true) {
        Json data = answered();
        if (!rightCaptcha) data["captchaDigits"] = "x";
        data["targetPlayerId"] = std::move(target);
        data["moneyAmount"] = std::move(amount);
        data["note"] = "n";
        return ask("TransferMoney", "136", data);
    }
};

TEST_F(AgencyStandin, ATransferNeedsTheCaptchaAKnownRecipientAndTheMoneyAndThenMovesIt) {
    const auto start = me().money;
    struct Case {
        Json target, amount;
        bool captcha;
    };
    // Each case breaks one condition: a wrong captcha, no recipient, an unknown one, the player's
    // own id 1001, then amounts of zero, a fraction, and one more than the balance.
    for (const auto& c :
         {Case{8000000104, 100, false}, Case{nullptr, 100, true}, Case{424242, 100, true}, Case{1001, 100, true},
          Case{8000000104, 0, true}, Case{8000000104, 2.5, true}, Case{8000000104, start + 1, true}})
        EXPECT_FALSE(JsonView(transfer(c.target, c.amount, c.captcha))["success"].boolean()) << c.target << c.amount;
    // Compared once after all the refusals, so a partial booking in any of them would show.
    EXPECT_EQ(me().money, start);

    EXPECT_TRUE(JsonView(transfer(8000000104, 20000))["success"].boolean());
    EXPECT_EQ(me().money, start - 20000);
    const Json sent = ask("AgencyTransferList", "174", {{"isSelling", true}, {"limit", 2}, {"offset", 0}});
    ASSERT_EQ(JsonView(sent)["data"]["list"].size(), 2u);
    // The transfer just made heads the list, so the newest comes first. The id is above 32 bits
    // and needs the 64-bit read.
    EXPECT_EQ(JsonView(sent)["data"]["list"][0]["target_id"].i64(), 8000000104);
    EXPECT_EQ(JsonView(sent)["data"]["list"][0]["amount_viz"].i64(), 20000);
    const Json received = ask("AgencyTransferList", "174", {{"isSelling", false}, {"limit", 100}, {"offset", 1}});
    EXPECT_EQ(JsonView(received)["data"]["list"].size(), 2u) << "three older receipts, the first skipped";
}

TEST_F(AgencyStandin, ARegisteredPlayerIsAnAgentFromItsNextAgencyInformationOn) {
    // Before registration the answer is an empty object; afterwards it is keyed by the player's
    // id.
    EXPECT_EQ(ask("GetMyAgencyInfo", "172")["data"], Json::object());
    Json form = answered();
    form.update(
        {{"bank_name", "BIDV"}, {"bank_account_number", "0123"}, {"bank_account__name", "AN"}, {"address", "HN"}});
    EXPECT_TRUE(JsonView(ask("RegisterAgency", "170", form))["success"].boolean());
    const Json info = ask("GetMyAgencyInfo", "172");
    EXPECT_EQ(JsonView(info)["data"]["1001"]["bank_account__name"].str(), "AN");
    EXPECT_EQ(JsonView(info)["data"]["1001"]["bank_name"].str(), "BIDV");

    const Json sellers = ask("GetAgencies", "173", {{"isSeller", true}});
    const Json buyers = ask("GetAgencies", "173", {{"isSeller", false}});
    EXPECT_EQ(JsonView(sellers)["data"].size(), 3u);
    EXPECT_EQ(JsonView(buyers)["data"].size(), 2u);
    EXPECT_GT(JsonView(sellers)["data"][0]["player_id"].i64(), std::int64_t(1) << 32);
}
