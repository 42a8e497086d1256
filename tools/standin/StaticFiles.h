#pragma once

#include "Standin.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace standin {

/// The files of one folder over HTTP, for the web build's page and assets. A request never leaves
/// the folder: ".." segments, encoded slashes and links that lead out are refused, and nothing is
/// listed. Reads the disk on every request, so a rebuilt site is served at once.
class StaticFiles {
public:
    /// Serves `folder`, which must exist; otherwise `error` says why and nothing is served.
    explicit StaticFiles(const std::filesystem::path& folder, std::string& error);

    /// The answer to a GET of `target` (path and query): the file, or 404 for a path that is
    /// refused; nothing when the folder has no such file, so that the API may answer instead.
    [[nodiscard]] std::optional<HttpAnswer> get(std::string_view target) const;

    [[nodiscard]] bool serving() const { return !root_.empty(); }

private:
    std::filesystem::path root_;
};

} // namespace standin
