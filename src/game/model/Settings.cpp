/*
 * Reads deployment settings from `key = value` text into the Settings members. `load` fetches the
 * whole file and hands it to `parse`, which looks each key up in one table of names and member
 * pointers. The member's type decides how the value is checked. Changes gather in a copy that
 * replaces the live values only after the last line has passed.
 */
#include "game/model/Settings.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>
#include <variant>
#include <vector>

namespace game {

namespace {

using Field = std::variant<std::string Settings::*, int Settings::*>;

/// The names that a settings file uses, in the order the README lists them.
const std::vector<std::pair<std::string_view, Field>>& fields() {
    // An int member listed here is checked as a port by `parse`, so a number with another range
    // needs its own alternative in `Field`.
    static const std::vector<std::pair<std::string_view, Field>> kFields = {
        {"api_test_host", &Settings::apiTestHost},
        {"api_production_host", &Settings::apiProductionHost},
        {"api_port", &Settings::apiPort},
        {"game_test_host", &Settings::gameTestHost},
        {"game_production_host", &Settings::gameProductionHost},
        {"game_port", &Settings::gamePort},
        {"asset_host", &Settings::assetHost},
        {"game_list_host", &Settings::gameListHost},
        {"rate_host", &Settings::rateHost},
        {"link_config", &Settings::linkConfig},
        {"site", &Settings::site},
        {"guide_site", &Settings::guideSite},
        {"facebook_page", &Settings::facebookPage},
        {"support_phone", &Settings::supportPhone},
        {"store_share_link", &Settings::storeShareLink},
        {"fb_app_id", &Settings::fbAppId},
        {"app_id_push", &Settings::appIdPush},
        {"sender_push", &Settings::senderPush},
        {"pubkey", &Settings::pubkey},
    };
    return kFields;
}

// Dropping a trailing '\r' lets files with Windows line ends parse. The result is a view into the
// caller's text and must not outlive it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::string where(std::string_view name, int line) { return std::string(name) + ":" + std::to_string(line) + ": "; }

} // namespace

std::optional<std::string> Settings::parse(std::string_view text, std::string_view name) {
    // Work on a copy: an error on a late line returns early and leaves this object untouched.
    Settings next = *this;
    int lineNo = 0;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        // A last line without '\n' gives npos; `substr` above then takes the whole rest, and
        // emptying the text here ends the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        auto eq = line.find('=');
        if (eq == std::string_view::npos)
            return where(name, lineNo) + "expected \"name = value\", found \"" + std::string(line) + "\"";
        std::string_view key = trim(line.substr(0, eq));
        std::string_view value = trim(line.substr(eq + 1));
        const Field* field = nullptr;
        for (const auto& [n, f] : fields())
            if (n == key) field = &f;
        if (!field) return where(name, lineNo) + "unknown setting \"" + std::string(key) + "\"";
        if (auto text_ = std::get_if<std::string Settings::*>(field)) {
            // Text is taken unchecked: an empty value is stored as empty, and when a key is
            // repeated the later line wins.
            next.*(*text_) = std::string(value);
            continue;
        }
        int port = 0;
        auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
        // `from_chars` stops at the first character it can't use, so for "80x" it yields 80
        // without an error; comparing `ptr` with the end rejects such leftovers.
        if (ec != std::errc() || ptr != value.data() + value.size() || port < 1 || port > 65535)
            return where(name, lineNo) + "\"" + std::string(key) + "\" must be a port from 1 to 65535, not \"" +
                   std::string(value) + "\"";
        next.*std::get<int Settings::*>(*field) = port;
    }
    *this = std::move(next);
    return std::nullopt;
}

std::optional<std::string> Settings::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read the settings file " + path;
    std::ostringstream text;
    // An empty file adds nothing here, and parsing the empty text succeeds with no change.
    text << in.rdbuf();
    return parse(text.str(), path);
}

} // namespace game
