#pragma once

#include <optional>
#include <string>

namespace game {

struct Settings;

/// Reads the client's command line: `--config FILE` loads a settings file over `settings`,
/// `--platform and|ios`, when `platform` is given, runs that mobile branch on the desktop, and
/// `--verbose`, when `verbose` is given, sets it to log the debug lines too. Gives nothing when the
/// client may go on, else the text to print (a usage error, a bad settings file or the help the user
/// asked for) and the exit status in `status`.
std::optional<std::string> readCommandLine(int argc, const char* const* argv, Settings& settings, int& status,
                                           std::string* platform = nullptr, bool* verbose = nullptr);

} // namespace game
