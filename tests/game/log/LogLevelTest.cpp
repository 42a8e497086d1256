// The terminal shows a session's course, not each message: the lines that come with every message,
// request, event and load step are debug lines, kept only when asked for.

#include "game/ClientFixture.h"

#include "game/CommandLine.h"
#include "game/model/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

int linesStarting(const std::vector<std::string>& lines, std::string_view prefix) {
    return int(std::count_if(lines.begin(), lines.end(), [prefix](const auto& l) { return l.starts_with(prefix); }));
}

} // namespace

TEST(LogLevel, ALoginLogsItsCourseAndEachMessageOnlyAtTheDebugLevel) {
    for (const bool debug : {false, true}) {
        test::ClientFixture client;
        client.context.logger().setDebug(debug);
        client.startLayers();
        client.login();
        client.pump(2'000);
        const auto& lines = client.logLines;
        EXPECT_GT(linesStarting(lines, "GetLoginServer : "), 0) << "debug " << debug;
        for (const char* chatty : {"senData : ", "handleWebSocketMessage : ", "PushEvent : "})
            EXPECT_EQ(linesStarting(lines, chatty) > 0, debug) << chatty << " debug " << debug;
    }
}

TEST(LogLevel, VerboseOnTheCommandLineAsksForTheDebugLines) {
    for (const bool given : {false, true}) {
        std::vector<const char*> argv = {"client"};
        if (given) argv.push_back("--verbose");
        game::Settings settings;
        int status = -1;
        bool verbose = false;
        EXPECT_FALSE(game::readCommandLine(int(argv.size()), argv.data(), settings, status, nullptr, &verbose));
        EXPECT_EQ(verbose, given);
    }
}
