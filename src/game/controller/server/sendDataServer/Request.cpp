/*
 * Turns loosely typed arguments into JSON values and wraps them in the envelope that all builders
 * share. `Number` and `Whole` convert once, on construction, so a builder only copies finished
 * values into its members. The context helpers read `MainData` afresh on each call and fall back
 * to empty values, and `request` merges such a context with the members before writing the text.
 */
#include "game/controller/server/sendDataServer/Request.h"

#include "game/model/MainData.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

namespace game {

namespace {

/// Reads a decimal text as a number, blanks around it allowed; the empty text is 0.
std::optional<double> readDecimal(std::string_view text) {
    std::string s(text);
    std::size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return 0.0;
    const char* begin = s.c_str() + b;
    char* end = nullptr;
    double d = std::strtod(begin, &end);
    // No digits were read, as with "abc". Trailing text such as "1.5x" is refused below, after
    // trailing blanks are skipped.
    if (end == begin) return std::nullopt;
    while (*end == ' ' || *end == '\t' || *end == '\r' || *end == '\n') ++end;
    if (*end || !std::isfinite(d)) return std::nullopt;
    return d;
}

std::int64_t truncate(double d) {
    if (std::isnan(d)) return 0;
    // This is the largest double below 2^63. Converting a double outside the 64-bit range is
    // undefined in C++, so values at or past the limit, infinities included, are pinned to the
    // nearest end.
    constexpr double kLimit = 9.2233720368547748e18;
    if (d >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (d <= -kLimit) return std::numeric_limits<std::int64_t>::min();
    return std::int64_t(d);
}

} // namespace

Number::Number(double value) {
    constexpr double kExact = 9007199254740992.0; // 2^53: beyond it a double holds no fraction anyway
    // JSON has no NaN or infinity, hence null. A whole value is stored as an integer, so 3.0 is
    // written as 3 while 2.5 stays a fraction.
    if (!std::isfinite(value))
        json_ = nullptr;
    else if (value == std::trunc(value) && std::fabs(value) <= kExact)
        json_ = std::int64_t(value);
    else
        json_ = value;
}

Number::Number(std::string_view text) {
    std::string s(text);
    std::int64_t whole = 0;
    std::size_t b = s.find_first_not_of(" \t");
    std::size_t e = s.find_last_not_of(" \t");
    if (b != std::string::npos) {
        std::string_view t = std::string_view(s).substr(b, e - b + 1);
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), whole);
        // Only a text that is an integer to its last character is taken here, which keeps ids
        // above 2^53 exact: "9007199254740993" would lose its last digit as a double. "2.5", "1e3"
        // or an overflowing integer go on to `readDecimal`.
        if (ec == std::errc() && end == t.data() + t.size()) {
            json_ = whole;
            return;
        }
    }
    auto d = readDecimal(text);
    *this = d ? Number(*d) : Number(std::nan(""));
}

Whole::Whole(double value) : value_(truncate(value)) {}

Whole::Whole(std::string_view text) {
    Number n(text);
    eng::Json j = n;
    // Going through `Number` keeps large integers exact; "-2.9" is cut to -2, and a null from
    // unreadable text becomes 0.
    value_ = j.is_number_integer() ? j.get<std::int64_t>() : j.is_number() ? truncate(j.get<double>()) : 0;
}

std::string CalendarDay::text() const {
    char buf[16];
    // The remainders bound each field's width so the text fits the buffer; they do not validate
    // the date, and month 13 stays 13.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", year % 10000, month % 100, day % 100);
    return buf;
}

std::string request(std::string_view method, std::string_view callId, Members members) {
    return request(method, callId, eng::Json::object(), members);
}

std::string request(std::string_view method, std::string_view callId, eng::Json base, Members members) {
    // A base that is not an object is dropped, since members can only be set by key on an object.
    eng::Json data = base.is_object() ? std::move(base) : eng::Json::object();
    // Members are applied after the base, so a repeated key replaces the base's value, and the
    // last of two equal members wins.
    for (const auto& [key, value] : members) data[std::string(key)] = value;
    eng::Json envelope = eng::Json::object();
    envelope["method"] = std::string(method);
    envelope["callId"] = std::string(callId);
    envelope["data"] = std::move(data);
    return eng::writeJson(envelope);
}

eng::Json roomContext() {
    eng::Json j = leaveContext();
    const auto& room = MainData::getInstall().currentRoomData;
    j["room_id"] = room ? room->id : 0;
    return j;
}

eng::Json leaveContext() {
    const auto& room = MainData::getInstall().currentRoomData;
    eng::Json j = eng::Json::object();
    j["game_code"] = room ? room->game_code : "";
    j["currency_type"] = room ? room->currency_type : "";
    return j;
}

std::string currentGameCode() {
    const auto& game = MainData::getInstall().currentGameData;
    return game ? game->game_code : "";
}

eng::Json fixedGame(std::string_view gameCode) {
    eng::Json j = eng::Json::object();
    j["game_code"] = std::string(gameCode);
    j["currency_type"] = "money";
    return j;
}

eng::Json textList(const std::vector<std::string>& items) {
    eng::Json j = eng::Json::array();
    for (const auto& s : items) j.push_back(s);
    return j;
}

} // namespace game
