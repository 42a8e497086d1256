/*
 * Parses the arguments first and loads the settings file afterwards, so a usage error leaves
 * `settings` untouched.
 */
#include "game/CommandLine.h"

#include "game/model/Settings.h"

#include <CLI/CLI.hpp>

namespace game {

std::optional<std::string> readCommandLine(int argc, const char* const* argv, Settings& settings, int& status,
                                           std::string* platform, bool* verbose) {
    CLI::App app("The game client.");
    std::string config;
    app.add_option("--config", config, "A settings file of \"name = value\" lines; see the README");
    if (platform)
        app.add_option("--platform", *platform, "Run the Android (and) or iOS (ios) branch on the desktop")
            ->check(CLI::IsMember({"and", "ios"}));
    // An option whose pointer is null is never registered, so the parser rejects it as unknown.
    if (verbose) app.add_flag("--verbose", *verbose, "Also log each message, request, event and load step");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        status = e.get_exit_code();
        // The parser reports a help request as an exception too; its exit code is 0, unlike that
        // of a real error.
        return e.get_name() == "CallForHelp" ? app.help() : std::string(e.what());
    }
    status = 0;
    if (config.empty()) return std::nullopt;
    if (auto error = settings.load(config)) {
        // A settings file that fails to load ends with status 2.
        status = 2;
        return error;
    }
    return std::nullopt;
}

} // namespace game
