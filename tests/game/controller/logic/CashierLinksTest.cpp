/*
 * Checks how text from outside becomes bytes or a link: Base64 decoding, the building of
 * telephone, mail and Skype links, and the choice of links that may be opened.
 */
#include "game/controller/logic/Base64.h"
#include "game/controller/logic/Links.h"

#include <gtest/gtest.h>

TEST(Base64, DecodesTheStandardAlphabetAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        std::optional<std::string> bytes;
    };
    // Line breaks are skipped and missing padding is accepted. A single leftover character is
    // refused because its 6 bits cannot fill a byte, and so are data after padding, a third "="
    // and the URL alphabet's "-".
    for (const auto& c :
         {Case{"", ""}, Case{"TQ==", "M"}, Case{"TWE=", "Ma"}, Case{"TWFu", "Man"}, Case{"TWFu\nTWE=", "ManMa"},
          Case{"+/8=", "\xfb\xff"}, Case{"TQ", "M"}, Case{"T", std::nullopt}, Case{"TQ==TQ==", std::nullopt},
          Case{"T-Q=", std::nullopt}, Case{"TQ===", std::nullopt}})
        EXPECT_EQ(game::decodeBase64(c.text), c.bytes) << c.text;
}

TEST(Links, ATelephoneLinkKeepsThePlusAndEncodesTheRest) {
    EXPECT_EQ(game::Links::tel("+84 912-345.678"), "tel:+84%20912-345.678");
    EXPECT_EQ(game::Links::tel("0912?body=x&y"), "tel:0912%3Fbody%3Dx%26y");
}

TEST(Links, MailAndSkypeLinksKeepTheirAddressAndEncodeEverythingThatCouldAddAnAction) {
    EXPECT_EQ(game::Links::mailto("an.nguyen+viz@mail.vn"), "mailto:an.nguyen+viz@mail.vn");
    EXPECT_EQ(game::Links::mailto("a@b.vn?cc=x@y.vn&body=z"), "mailto:a@b.vn%3Fcc%3Dx@y.vn%26body%3Dz");
    EXPECT_EQ(game::Links::skype("daily.hanoi_1"), "skype:daily.hanoi_1");
    EXPECT_EQ(game::Links::skype("x?call"), "skype:x%3Fcall");
    // Encoding works on UTF-8 bytes, so one accented letter becomes two or three escapes.
    EXPECT_EQ(game::Links::skype("Hà Nội"), "skype:H%C3%A0%20N%E1%BB%99i");
}

TEST(Links, OnlyWebPhoneSmsMailAndSkypeLinksOpen) {
    for (const char* link : {"sms:8085?body=XT%20123", "SMS:8085", "tel:+84912", "mailto:a@b.vn", "https://x.vn/a",
                             "http://127.0.0.1:2095/", "skype:x"})
        EXPECT_TRUE(game::Links::openable(link)) << link;
    // "http:x" fails for want of the two slashes, and "skypex" for want of the colon.
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "intent://x", "http:x", "", "8085", "skypex"})
        EXPECT_FALSE(game::Links::openable(link)) << link;
}
