/*
 * Passes message texts to Console::maskedText and compares the complete output, so the tests fix
 * both what is hidden and what must stay readable. The first test runs a table of JSON messages
 * through it with no extra key names. The second adds key names for a single call and also hands
 * over a text that does not parse.
 */
#include "game/log/Console.h"

#include <gtest/gtest.h>

using game::Console;

TEST(Console, MasksEverySecretAtAnyDepth) {
    // The table pairs near neighbours: "captchaDigits" is masked while "captchaId" stays, and
    // "code" is masked in the data of "use_gift_code" but kept in a list of results.
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {
             Case{R"({"method":"auth","data":{"username":"lan","password":"p","token":"t","access_token":"a"}})",
                  R"({"method":"auth","data":{"username":"lan","password":"***","token":"***","access_token":"***"}})"},
             Case{R"({"data":{"password":"new","old_password":"old"}})",
                  R"({"data":{"password":"***","old_password":"***"}})"},
             Case{R"({"data":{"receipt":"{}","sig":"s","pubkey":"k"}})",
                  R"({"data":{"receipt":"***","sig":"***","pubkey":"k"}})"},
             Case{R"({"data":{"serial_code":"1","card_number":"2","vendor":"VT"}})",
                  R"({"data":{"serial_code":"***","card_number":"***","vendor":"VT"}})"},
             Case{R"({"type":"add_money_with_card","data":{"seri":"1","mathe":"2"}})",
                  R"({"type":"add_money_with_card","data":{"seri":"***","mathe":"***"}})"},
             Case{R"({"data":{"captchaId":"c1","captchaDigits":"4821"}})",
                  R"({"data":{"captchaId":"c1","captchaDigits":"***"}})"},
             Case{R"({"method":"purchase_money_step2","data":{"id_giaodich":"7","captchaAnswer":"4821"}})",
                  R"({"method":"purchase_money_step2","data":{"id_giaodich":"7","captchaAnswer":"***"}})"},
             Case{R"({"method":"use_gift_code","data":{"code":"G1"}})",
                  R"({"method":"use_gift_code","data":{"code":"***"}})"},
             Case{R"({"results":[{"code":"SLOT_JACKPOT_CODE_1000","value":5}]})",
                  R"({"results":[{"code":"SLOT_JACKPOT_CODE_1000","value":5}]})"},
         })
        EXPECT_EQ(Console::maskedText(c.in), c.out);
}

TEST(Console, ExtraSecretsAndTextThatIsNotJson) {
    // Extra names match whole keys: "sms" is masked, "smsNumber" is not.
    EXPECT_EQ(Console::maskedText(R"({"info":"new password 1234","sms":"RESET","smsNumber":"8088"})", {"info", "sms"}),
              R"({"info":"***","sms":"***","smsNumber":"8088"})");
    // Only the length is shown: 8 letters, the equals sign and 7 more characters make 16.
    EXPECT_EQ(Console::maskedText("password=hunter2"), "<16 bytes, not JSON>");
}
