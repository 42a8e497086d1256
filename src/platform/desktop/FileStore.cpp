/*
 * Keeps a map of texts in memory and mirrors it to one JSON file. The constructor reads the file,
 * `get` answers from the map alone, and changes go to the map first and then through `write`. A
 * failed write is not reported: the map keeps the change for the rest of the run.
 */
#include "platform/desktop/FileStore.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

namespace {

/// The values of a store file, or none when it is missing or damaged in any way.
std::map<std::string, std::string> readValues(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions turned off, a parse error gives a discarded value, which is not an object
    // and so ends as an empty store.
    auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!doc.is_object()) return {};
    std::map<std::string, std::string> values;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // One value that is not a string voids the whole file: {"a":"1","b":2} gives no values at
        // all.
        if (!it.value().is_string()) return {};
        values.emplace(it.key(), it.value().get<std::string>());
    }
    return values;
}

} // namespace

FileStore::FileStore(std::filesystem::path file) : file_(std::move(file)), values_(readValues(file_)) {}

FileStore FileStore::named(const std::string& name) { return FileStore(dataFolder() / (name + ".json")); }

std::filesystem::path FileStore::dataFolder() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "nimbo";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "nimbo";
}

std::optional<std::string> FileStore::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void FileStore::set(const std::string& key, const std::string& value) {
    values_[key] = value;
    write();
}

void FileStore::remove(const std::string& key) {
    // Removing a key that is not there leaves the file untouched.
    if (values_.erase(key)) write();
}

void FileStore::clear() {
    values_.clear();
    write();
}

void FileStore::write() const {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    // Invalid UTF-8 is replaced rather than thrown on, like everything else written from outside text.
    const std::string text = doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace);

    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    // The temporary file sits beside the real one, `a.json.tmp` for `a.json`, so that the rename
    // stays within one file system.
    auto temp = file_;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << text;
        // Brings out errors of buffered output before the stream is tested; a half-written file
        // must not reach the rename.
        out.flush();
        if (!out) {
            std::filesystem::remove(temp, ec);
            return; // not remembered beyond this run
        }
    }
    std::filesystem::rename(temp, file_, ec);
    if (ec) std::filesystem::remove(temp, ec);
}

} // namespace platform
