#pragma once

#include <stdexcept>
#include <string>

namespace art {

/// A place in a source file, for messages.
struct Location {
    std::string file;
    int line = 0;

    std::string str() const { return file + ":" + std::to_string(line); }
};

/// A fault in the art sources: the message names the file and line that caused it.
class ArtError : public std::runtime_error {
public:
    ArtError(const Location& where, const std::string& what) : std::runtime_error(where.str() + ": " + what) {}
    explicit ArtError(const std::string& what) : std::runtime_error(what) {}
};

} // namespace art
