#include "StandinFixture.h"

#include "games/Mail.h"
#include "games/Shop.h"

#include "platform/Pictures.h"

#include <gtest/gtest.h>

using standin::Mail;
using standin::Shop;

struct ShopStandin : StandinFixture {
    void SetUp() override {
        // The link has to be open first, since login() sends its request over this socket.
        connect();
        login();
    }
    Shop& shop() { return *Shop::of(server); }
    // Gives the server's own account, so writing to it changes what the next request sees. The
    // name hides the fixture's `me` field, which only sitAt() fills.
    standin::Account& me() { return *server.accounts().find("demo"); }
    /// A fresh captcha: its id and the code the picture shows.
    std::pair<std::string, std::string> captcha() {
        const auto id = eng::JsonView(ask("createCaptcha", "139"))["data"]["CaptchaId"].str();
        // The code is read from the server, because the reply to a client holds only the picture.
        // An unknown id gives an empty code.
        return {id, shop().captchaCode(id).value_or("")};
    }
};

TEST_F(ShopStandin, TheCaptchaIsAPictureOfItsDigitsThatAnswersOnce) {
    const auto reply = ask("createCaptcha", "139");
    const eng::JsonView data(reply);
    ASSERT_TRUE(data["success"].boolean());
    const std::string code = shop().captchaCode(data["data"]["CaptchaId"].str()).value_or("");
    EXPECT_EQ(code.size(), 4u);
    const std::string png = Shop::captchaPng(code, 7);
    int w = 0, h = 0;
    // Reading the size back from the encoded bytes checks the PNG itself. A failure stops the test
    // before w and h are compared.
    ASSERT_TRUE(platform::pictureSize(reinterpret_cast<const std::uint8_t*>(png.data()), png.size(), w, h));
    EXPECT_EQ(w, 150);
    EXPECT_EQ(h, 64);
    EXPECT_FALSE(data["data"]["PngImage"].str().empty());

    const auto id = data["data"]["CaptchaId"].str();
    EXPECT_FALSE(shop().checkCaptcha(me().id + 1, id, code)); // another player's: refused and spent
    auto [id2, code2] = captcha();
    // The added digit makes five characters, so this can never match the four-digit code,
    // whichever digits were drawn.
    EXPECT_FALSE(shop().checkCaptcha(me().id, id2, code2 + "0"));
    EXPECT_FALSE(shop().checkCaptcha(me().id, id2, code2)); // an identifier answers once
    auto [id3, code3] = captcha();
    // A first try by the right player passes, so the refusals above are not just a check that
    // refuses everything.
    EXPECT_TRUE(shop().checkCaptcha(me().id, id3, code3));
}

TEST_F(ShopStandin, TheBonusExchangeNeedsTheRightCodeAndEnoughPoints) {
    // Kept as the base for the sum at the end, which counts the grants and the refusals together.
    const auto before = me().money;
    EXPECT_FALSE(
        eng::JsonView(ask("exchange_charging_bonus", "164", {{"captchaId", "nope"}, {"captchaDigits", "1"}}))["success"]
            .boolean());
    for (int granted = 0; granted < 2; ++granted) {
        // Each exchange needs a fresh captcha, as an identifier answers only once.
        auto [id, code] = captcha();
        EXPECT_TRUE(eng::JsonView(
                        ask("exchange_charging_bonus", "164", {{"captchaId", id}, {"captchaDigits", code}}))["success"]
                        .boolean());
    }
    // This captcha is new and its code is right, so only the lack of points can refuse the
    // exchange.
    auto [id, code] = captcha();
    EXPECT_FALSE(
        eng::JsonView(ask("exchange_charging_bonus", "164", {{"captchaId", id}, {"captchaDigits", code}}))["success"]
            .boolean()); // 250 points make two exchanges
    // Two grants add 20000 in all; the made-up captcha and the third exchange added nothing.
    EXPECT_EQ(me().money, before + 20000);
}

TEST_F(ShopStandin, GiftCodesCardsGoodsAndPacksMoveThePlayMoney) {
    const auto start = me().money;
    EXPECT_TRUE(eng::JsonView(ask("use_gift_code", "111", {{"code", "NIMBO2026"}}))["success"].boolean());
    EXPECT_FALSE(eng::JsonView(ask("use_gift_code", "111", {{"code", "NIMBO2026"}}))["success"].boolean()); // once
    EXPECT_FALSE(eng::JsonView(ask("use_gift_code", "111", {{"code", "nimbo2026"}}))["success"].boolean()); // case
    // Three tries, one credit of 50000.
    EXPECT_EQ(me().money, start + 50000);

    // The demo account holds far more than 30000 here, so this refusal is not for lack of money.
    EXPECT_FALSE(
        eng::JsonView(ask("cash_out_card", "104", {{"card_type", "VIETTEL"}, {"value", 30000}}))["success"].boolean());
    EXPECT_TRUE(
        eng::JsonView(ask("cash_out_card", "104", {{"card_type", "MOBIFONE"}, {"value", 50000}}))["success"].boolean());
    // A card of 50000 costs 90000 in play money, which leaves start - 40000. The refused card took
    // nothing.
    EXPECT_EQ(me().money, start + 50000 - 90000);
    // The inbox puts the newest message first, so the card is looked for at index 0.
    const auto& inbox = Mail::of(server)->inbox(me().id);
    EXPECT_EQ(eng::JsonView(inbox[0])["message_type"].str(), "payment_accepted"); // the card comes by mail

    // Set by hand so that the item below is out of reach, and so that the last sum has a known
    // base.
    me().money = 1000;
    EXPECT_EQ(eng::JsonView(ask("BuyShopItem", "162", {{"item_id", 2}}))["error"]["message"].str(),
              "err:not_enough_money");
    // The receipt travels as JSON text inside a string field, not as a nested object.
    const std::string receipt = eng::writeJson({{"orderId", "o1"}, {"productId", "goi2do"}});
    EXPECT_TRUE(
        eng::JsonView(ask("purchase_money", "36", {{"purchase_type", "iapAndroid"}, {"receipt", receipt}}))["success"]
            .boolean());
    EXPECT_FALSE(
        eng::JsonView(ask("purchase_money", "36", {{"purchase_type", "iapAndroid"}, {"receipt", receipt}}))["success"]
            .boolean()); // an order counts once
    // 1000 + 36000 = 37000: the refused item and the repeated order left the balance alone.
    EXPECT_EQ(me().money, 1000 + 36000);
}

TEST_F(ShopStandin, TheItemListLinksPicturesThatOnlyTheirFolderServes) {
    const auto items = eng::parseJson(get("/GetShopItems").body);
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(eng::JsonView(items[0])["url"].str(), "http://127.0.0.1:2095/shopitem/phone.png");
    EXPECT_EQ(eng::parseJson(get("/GetSellingAgencies").body).size(), 7u);
    EXPECT_FALSE(Shop::picture("", "/shopitem/phone.png")); // no folder, no pictures
    // Even with a folder given, a path that climbs with `..` and a name with a capital letter give
    // no picture.
    EXPECT_FALSE(Shop::picture("/tmp", "/shopitem/../etc.png"));
    EXPECT_FALSE(Shop::picture("/tmp", "/shopitem/Phone.png"));
}

TEST_F(ShopStandin, TheInboxAndTheChatKeepTheirOrderAndTheirIds) {
    const auto list = [this](eng::Json data) {
        return eng::JsonView(ask("get_inbox_messages", "12", std::move(data)))["data"]["results"].raw();
    };
    const auto all = list({{"offset", 0}, {"limit", 100}});
    ASSERT_EQ(all.size(), 6u);
    const auto firstId = eng::JsonView(all[0])["id"].i64();
    // Ids lie above 2^32 = 4294967296, so they do not fit in 32 bits and have to be read as 64-bit
    // numbers.
    EXPECT_GT(firstId, std::int64_t(1) << 32);
    EXPECT_EQ(list({{"offset", 1}, {"limit", 2}}).size(), 2u);
    const auto type2 = ask("get_inbox_messages_by_type", "163", {{"msgType", "type2"}, {"limit", 100}});
    EXPECT_EQ(eng::JsonView(type2)["data"]["results"].size(), 2u);
    EXPECT_TRUE(eng::JsonView(ask("delete_inbox_1_message", "181", {{"msgId", firstId}}))["success"].boolean());
    EXPECT_FALSE(eng::JsonView(ask("delete_inbox_1_message", "181", {{"msgId", firstId}}))["success"].boolean());
    // Six messages less the deleted one; the second delete removed no other. Without an offset the
    // list starts at its beginning.
    EXPECT_EQ(list({{"limit", 100}}).size(), 5u);

    EXPECT_TRUE(eng::JsonView(ask("UserSendMsgToAdmin", "134", {{"message", "Alo"}}))["success"].boolean());
    const auto reply = ask("GetMsgsForUser", "133", {{"limit", 20}});
    const auto chat = eng::JsonView(reply)["data"]["msgs"];
    ASSERT_EQ(chat.size(), 4u); // the conversation, the message, and an answer to it
    // The chat runs from oldest to newest, unlike the inbox: two earlier messages at 0 and 1, then
    // the new one, then its answer.
    EXPECT_EQ(chat[2]["message"].str(), "Alo");
    EXPECT_FALSE(chat[3]["is_from_user"].boolean());
}

TEST_F(ShopStandin, TheAvatarAndThePhoneAreCheckedBeforeTheyAreTaken) {
    EXPECT_FALSE(eng::JsonView(ask("update_avatar", "11", {{"avatar_url", "63"}}))["success"].boolean());
    EXPECT_FALSE(eng::JsonView(ask("update_avatar", "11", {{"avatar_url", "../1"}}))["success"].boolean());
    EXPECT_TRUE(eng::JsonView(ask("update_avatar", "11", {{"avatar_url", "7"}}))["success"].boolean());
    // The client sends a bare number, and the server turns 7 into the file name.
    EXPECT_EQ(me().avatarUrl, "avatar7.png");
    // Cleared first, so that the check for true below proves the phone request set it.
    me().verified = false;
    EXPECT_FALSE(eng::JsonView(ask("hk_register_verify_phone_number", "103", {{"phone", "09a"}}))["success"].boolean());
    const auto reply = ask("hk_register_verify_phone_number", "103", {{"phone", "0987654321"}});
    const eng::JsonView answer(reply);
    ASSERT_TRUE(answer["success"].boolean());
    EXPECT_TRUE(answer["data"]["fmt"].str().starts_with("sms:"));
    EXPECT_TRUE(me().verified);
    EXPECT_EQ(me().phone, "0987654321");
}
