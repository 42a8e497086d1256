/*
 * Checks how the client's settings get their values: built-in defaults, then a text of "name =
 * value" lines, which may come from a file named on the command line. A parse returns an error
 * message or nothing, and a failed one must leave the settings as they were. The last test follows
 * the values into the model.
 */
#include "game/model/Settings.h"
#include "game/CommandLine.h"
#include "game/model/MainData.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using game::Settings;

TEST(Settings, DefaultsPointAtTheStandInOnLoopback) {
    Settings s;
    for (const auto& host : {s.apiTestHost, s.apiProductionHost, s.gameTestHost, s.gameProductionHost})
        EXPECT_EQ(host, "127.0.0.1");
    EXPECT_EQ(s.apiPort, 2095);
    EXPECT_EQ(s.gamePort, 2052);
    // These three carry the port inside the host text, so a change of apiPort alone does not move
    // them.
    for (const auto& host : {s.assetHost, s.gameListHost, s.rateHost}) EXPECT_EQ(host, "127.0.0.1:2095");
    EXPECT_EQ(s.pubkey.size(), 392u);
}

TEST(Settings, FileOverridesWhatItNames) {
    Settings s;
    // One text covers a comment, an empty line, spaces around name and value, and a carriage
    // return before the line break, which must not end up in the host.
    auto error = s.parse("# comment\n\n  api_test_host = 10.0.0.7 \r\napi_port=8095\npubkey =\n", "local.conf");
    ASSERT_FALSE(error) << *error;
    EXPECT_EQ(s.apiTestHost, "10.0.0.7");
    EXPECT_EQ(s.apiPort, 8095);
    EXPECT_EQ(s.pubkey, "");
    EXPECT_EQ(s.gameTestHost, "127.0.0.1");
}

TEST(Settings, BadFileNamesItsLineAndChangesNothing) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& c : {
             // The first line is valid, yet "site" must keep its default: a parse applies all of
             // the text or none of it.
             Case{"site = x\napi_host = 1\n", "a.conf:2: unknown setting \"api_host\""},
             Case{"\n\ngame_port = 70000\n", "a.conf:3: \"game_port\" must be a port from 1 to 65535, not \"70000\""},
             Case{"api_port = 20x\n", "a.conf:1: \"api_port\" must be a port from 1 to 65535, not \"20x\""},
             Case{"site\n", "a.conf:1: expected \"name = value\", found \"site\""},
         }) {
        Settings s;
        auto error = s.parse(c.text, "a.conf");
        ASSERT_TRUE(error);
        EXPECT_EQ(*error, c.message);
        // Compared with a fresh Settings object, so the test holds whatever the default is.
        EXPECT_EQ(s.site, Settings().site);
    }
}

TEST(Settings, ConfigOptionOfTheCommandLine) {
    std::string path = ::testing::TempDir() + "/settings-test.conf";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(path) << "game_test_host = 192.168.1.9\n";
    Settings s;
    int status = -1;
    std::vector<std::string> args = {"client", "--config", path};
    std::vector<const char*> argv;
    // argv only borrows the characters of args, so args must not change or go away while argv is
    // in use.
    for (auto& a : args) argv.push_back(a.c_str());
    EXPECT_FALSE(game::readCommandLine(int(argv.size()), argv.data(), s, status));
    EXPECT_EQ(s.gameTestHost, "192.168.1.9");

    argv[2] = "/no/such/file";
    auto error = game::readCommandLine(int(argv.size()), argv.data(), s, status);
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, "cannot read the settings file /no/such/file");
    EXPECT_EQ(status, 2);
    std::remove(path.c_str());
}

TEST(Settings, TheModelTakesItsDefaultsFromThem) {
    eng::Context ctx;
    // Set before the model is first asked for, since it takes its defaults from the settings.
    Settings::getInstall().assetHost = "cdn.local:9000";
    Settings::getInstall().fbAppId = "42";
    auto& md = game::MainData::getInstall();
    EXPECT_EQ(md.domain, "cdn.local:9000");
    EXPECT_EQ(md.FB_APP_ID, "42");
}
