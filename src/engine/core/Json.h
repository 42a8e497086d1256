#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

/// A JSON value whose members keep the order in which they were written or read.
using Json = nlohmann::ordered_json;

/// Deepest nesting that `parseJson` accepts.
inline constexpr int kMaxJsonDepth = 64;

/// Parses outside text. Never throws: text that is not JSON, or nests deeper than kMaxJsonDepth,
/// gives a discarded value (`is_discarded()`), and `ok`, when given, tells which.
Json parseJson(std::string_view text, bool* ok = nullptr);

/// Writes compact JSON; invalid UTF-8 in a text is replaced rather than thrown on.
std::string writeJson(const Json& value);

/// A read-only, forgiving view of a JSON value from outside. A missing member, a wrong type or an
/// index out of range gives the empty value of what is asked for; a number sent as text is a number
/// and a number asked for as text is its text. Nothing here throws or reads out of bounds.
class JsonView {
public:
    JsonView() = default;
    JsonView(const Json& value) : v_(&value) {}

    JsonView operator[](std::string_view key) const;
    JsonView operator[](std::size_t index) const;
    JsonView operator[](int index) const { return index < 0 ? JsonView() : (*this)[std::size_t(index)]; }

    [[nodiscard]] bool exists() const { return v_ && !v_->is_null() && !v_->is_discarded(); }
    [[nodiscard]] bool has(std::string_view key) const { return (*this)[key].exists(); }
    [[nodiscard]] bool isObject() const { return v_ && v_->is_object(); }
    [[nodiscard]] bool isArray() const { return v_ && v_->is_array(); }
    [[nodiscard]] bool isString() const { return v_ && v_->is_string(); }
    [[nodiscard]] bool isNumber() const { return v_ && v_->is_number(); }
    [[nodiscard]] bool isBool() const { return v_ && v_->is_boolean(); }

    /// Elements of an array or members of an object; 0 for anything else.
    [[nodiscard]] std::size_t size() const;

    /// Text as is; a number or boolean as its JSON text; anything else "".
    [[nodiscard]] std::string str() const;
    /// A number truncated toward zero, or a text that reads as one; else `fallback`. Saturates.
    [[nodiscard]] std::int64_t i64(std::int64_t fallback = 0) const;
    [[nodiscard]] int i32(int fallback = 0) const;
    /// A number, or a text that reads as one; else `fallback`.
    [[nodiscard]] double num(double fallback = 0) const;
    /// true, a non-zero number, or the text "true" or "1".
    [[nodiscard]] bool boolean(bool fallback = false) const;

    /// Numbers read as whole numbers when present, else nothing is written (keeps a previous value).
    bool readTo(std::int64_t& out) const;
    bool readTo(double& out) const;
    bool readTo(std::string& out) const;

    /// The value itself, or null when missing.
    [[nodiscard]] const Json& raw() const;

    /// Calls fn(JsonView) for each element of an array (nothing otherwise).
    template <class F>
    void forEach(F&& fn) const {
        if (!isArray()) return;
        for (const auto& item : *v_) fn(JsonView(item));
    }
    /// Calls fn(key, JsonView) for each member of an object, in order.
    template <class F>
    void forEachMember(F&& fn) const {
        if (!isObject()) return;
        for (auto it = v_->begin(); it != v_->end(); ++it) fn(std::string_view(it.key()), JsonView(it.value()));
    }

private:
    const Json* v_ = nullptr;
};

} // namespace eng
