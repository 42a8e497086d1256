/*
 * Turns a request target into the file it names below one root folder. `get` cuts off the query,
 * has `segmentsOf` decode and check the path, then resolves links and compares the result with the
 * root before reading. A path refused by its text or by where it ends becomes 404, while one that
 * names nothing gives no answer and leaves the request to the caller. The constructor leaves
 * `root_` empty on failure, which turns `get` off.
 */
#include "StaticFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

namespace standin {

namespace fs = std::filesystem;

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// The path's segments, decoded; null for a path that could name something outside the folder or
/// that is not plainly a file's path.
std::optional<std::vector<std::string>> segmentsOf(std::string_view path) {
    // "/game//a%20b.js" gives "game" and "a b.js"; "/game/" gives "game" and "index.html".
    if (path.empty() || path.front() != '/') return std::nullopt;
    std::vector<std::string> segments(1);
    for (std::size_t i = 1; i < path.size(); ++i) {
        char c = path[i];
        if (c == '/') {
            segments.emplace_back();
            continue;
        }
        if (c == '%') {
            // Both digits must lie inside the path: in "/a%4" the index i + 2 equals the size, 4,
            // so the path is refused.
            const int hi = i + 2 < path.size() ? hexValue(path[i + 1]) : -1;
            const int lo = hi < 0 ? -1 : hexValue(path[i + 2]);
            if (lo < 0) return std::nullopt;
            c = char(hi * 16 + lo);
            i += 2;
            // An encoded separator would join what the segments keep apart.
            if (c == '/' || c == '\\') return std::nullopt;
        }
        if (c == '\0' || c == '\\') return std::nullopt;
        segments.back() += c;
    }
    if (segments.back().empty()) segments.back() = "index.html";
    std::vector<std::string> kept;
    for (auto& s : segments) {
        // Compared after decoding, so "%2e%2e" is caught as well.
        if (s == "..") return std::nullopt;
        if (!s.empty() && s != ".") kept.push_back(std::move(s));
    }
    return kept;
}

std::string typeOf(const fs::path& file) {
    static const std::pair<const char*, const char*> types[] = {
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".wasm", "application/wasm"},
        {".json", "application/json"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".xml", "application/xml"},
        {".fnt", "application/xml"},
        {".mp3", "audio/mpeg"},
        {".ico", "image/x-icon"},
    };
    // The comparison is case-sensitive: ".PNG" falls through to the generic type.
    const std::string extension = file.extension().string();
    for (const auto& [ext, type] : types)
        if (extension == ext) return type;
    return "application/octet-stream";
}

HttpAnswer notFound() { return {.status = 404, .contentType = "text/plain; charset=utf-8", .body = "not found\n"}; }

} // namespace

StaticFiles::StaticFiles(const fs::path& folder, std::string& error) {
    std::error_code ec;
    // Resolved once here, so that `get` can compare it with a path whose links are resolved too.
    fs::path root = fs::canonical(folder, ec);
    if (ec || !fs::is_directory(root, ec)) {
        error = "cannot serve " + folder.string() + ": not a folder";
        return;
    }
    root_ = std::move(root);
}

std::optional<HttpAnswer> StaticFiles::get(std::string_view target) const {
    if (root_.empty()) return std::nullopt;
    const auto segments = segmentsOf(target.substr(0, target.find_first_of("?#")));
    if (!segments) return notFound();
    fs::path candidate = root_;
    for (const auto& s : *segments) candidate /= s;
    std::error_code ec;
    if (!fs::exists(candidate, ec)) return std::nullopt;
    // A link inside the folder may lead anywhere: where it really ends decides.
    const fs::path real = fs::canonical(candidate, ec);
    if (ec) return notFound();
    // Compares whole path components, so a root "web" does not match a sibling "web-old". A folder
    // ends here as 404: "/game" is refused, while "/game/" looks for its index.html.
    if (std::mismatch(root_.begin(), root_.end(), real.begin(), real.end()).first != root_.end() ||
        !fs::is_regular_file(real, ec))
        return notFound();
    std::ifstream in(real, std::ios::binary);
    if (!in) return notFound();
    HttpAnswer answer{.contentType = typeOf(real),
                      .body = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
    // The browser may store the file but must ask again before reusing it, so a rebuilt one shows
    // up.
    answer.headers["Cache-Control"] = "no-cache";
    answer.headers["X-Content-Type-Options"] = "nosniff";
    return answer;
}

} // namespace standin
