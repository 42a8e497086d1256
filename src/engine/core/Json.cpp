/*
 * Parses and writes JSON without throwing on bad text, and reads values through a view that turns
 * every mismatch into an empty view or a fallback. The view holds only a pointer, so the JSON
 * value must outlive it and stay in place. The readers share two helpers: textToDouble for numbers
 * sent as text and saturate for doubles outside the 64-bit range.
 */
#include "engine/core/Json.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace eng {

namespace {

// One null that lives on after the call, so raw() can return a reference even when the view is
// empty.
const Json& nullJson() {
    static const Json kNull;
    return kNull;
}

std::int64_t saturate(double d) {
    if (std::isnan(d)) return 0;
    // This is 2^63. The largest int64 has no exact double, so the test is >=, and both ends are
    // handled before the cast, which is undefined for values out of range.
    constexpr double kMax = 9.2233720368547748e18;
    if (d >= kMax) return std::numeric_limits<std::int64_t>::max();
    if (d <= -kMax) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

/// Reads a whole text as a number: leading and trailing blanks allowed, nothing else.
bool textToDouble(const std::string& s, double& out) {
    const char* begin = s.c_str();
    while (*begin == ' ' || *begin == '\t') ++begin;
    if (!*begin) return false;
    char* end = nullptr;
    double d = std::strtod(begin, &end);
    if (end == begin) return false;
    while (*end == ' ' || *end == '\t') ++end;
    // Text left over, as in "12px", makes the whole read fail, and so does a result that
    // overflows, as in "1e999".
    if (*end || !std::isfinite(d)) return false;
    out = d;
    return true;
}

} // namespace

Json parseJson(std::string_view text, bool* ok) {
    bool tooDeep = false;
    // Once the limit is passed the flag stays set, so everything parsed after that is dropped as
    // well.
    auto bound = [&tooDeep](int depth, Json::parse_event_t, Json&) {
        if (depth > kMaxJsonDepth) tooDeep = true;
        return !tooDeep;
    };
    Json value = Json::parse(text.begin(), text.end(), bound, /*allow_exceptions=*/false);
    if (tooDeep) value = Json(Json::value_t::discarded);
    if (ok) *ok = !value.is_discarded();
    return value;
}

std::string writeJson(const Json& value) {
    // dump() would write a discarded value as "<discarded>", which is not JSON.
    if (value.is_discarded()) return "null";
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A miss gives an empty view that can be indexed again, so a chain such as v["a"]["b"] needs no
// checks between steps.
JsonView JsonView::operator[](std::string_view key) const {
    if (!isObject()) return {};
    auto it = v_->find(key);
    return it == v_->end() ? JsonView() : JsonView(*it);
}

JsonView JsonView::operator[](std::size_t index) const {
    if (!isArray() || index >= v_->size()) return {};
    return JsonView((*v_)[index]);
}

std::size_t JsonView::size() const { return (isArray() || isObject()) ? v_->size() : 0; }

std::string JsonView::str() const {
    if (!v_) return {};
    if (v_->is_string()) return v_->get_ref<const std::string&>();
    if (v_->is_number() || v_->is_boolean()) return v_->dump();
    return {};
}

std::int64_t JsonView::i64(std::int64_t fallback) const {
    if (!v_) return fallback;
    if (v_->is_number_integer()) {
        // The library also counts unsigned values as integers, so they are sorted out first; one
        // above the int64 maximum becomes that maximum instead of wrapping to a negative number.
        if (v_->is_number_unsigned()) {
            auto u = v_->get<std::uint64_t>();
            return u > std::uint64_t(std::numeric_limits<std::int64_t>::max())
                       ? std::numeric_limits<std::int64_t>::max()
                       : std::int64_t(u);
        }
        return v_->get<std::int64_t>();
    }
    if (v_->is_number_float()) return saturate(v_->get<double>());
    if (v_->is_boolean()) return v_->get<bool>() ? 1 : 0;
    if (v_->is_string()) {
        const auto& s = v_->get_ref<const std::string&>();
        std::int64_t whole = 0;
        // Whole numbers are read exactly first, as a double would lose digits above 2^53. Text
        // that fails here goes through double: "1.9" gives 1, and "99999999999999999999" ends at
        // the int64 maximum.
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), whole);
        if (ec == std::errc() && end == s.data() + s.size()) return whole;
        double d = 0;
        if (textToDouble(s, d)) return saturate(d);
    }
    return fallback;
}

// Clamps instead of cutting off bits: 3000000000 gives 2147483647.
int JsonView::i32(int fallback) const {
    std::int64_t v = i64(fallback);
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(v);
}

double JsonView::num(double fallback) const {
    if (!v_) return fallback;
    if (v_->is_number()) return v_->get<double>();
    if (v_->is_boolean()) return v_->get<bool>() ? 1 : 0;
    double d = 0;
    if (v_->is_string() && textToDouble(v_->get_ref<const std::string&>(), d)) return d;
    return fallback;
}

bool JsonView::boolean(bool fallback) const {
    if (!v_) return fallback;
    if (v_->is_boolean()) return v_->get<bool>();
    if (v_->is_number()) return v_->get<double>() != 0;
    // Other text, such as "yes" or "2", gives the fallback.
    if (v_->is_string()) {
        const auto& s = v_->get_ref<const std::string&>();
        if (s == "true" || s == "1") return true;
        if (s == "false" || s == "0" || s.empty()) return false;
    }
    return fallback;
}

bool JsonView::readTo(std::int64_t& out) const {
    constexpr std::int64_t kMissing = std::numeric_limits<std::int64_t>::min();
    std::int64_t v = i64(kMissing);
    // The smallest int64 serves as the mark for "nothing read", so a JSON number that really has
    // this value is let through by its type.
    if (v == kMissing && !(v_ && v_->is_number())) return false;
    out = v;
    return true;
}

bool JsonView::readTo(double& out) const {
    // NaN can mark a miss because textToDouble accepts finite values only.
    double v = num(std::nan(""));
    if (std::isnan(v)) return false;
    out = v;
    return true;
}

bool JsonView::readTo(std::string& out) const {
    // The type is tested first because str() gives "" both for an empty text and for a value it
    // cannot read.
    if (!v_ || !(v_->is_string() || v_->is_number() || v_->is_boolean())) return false;
    out = str();
    return true;
}

const Json& JsonView::raw() const { return v_ ? *v_ : nullJson(); }

} // namespace eng
