#pragma once

#include "engine/core/Json.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// A number member of a request. Whole amounts and ids stay exact 64-bit values; a text is read as a
/// decimal number (the empty text is 0, anything else that is not a number is null), and a value
/// that is not finite is null.
class Number {
public:
    template <std::integral I>
    requires(!std::same_as<I, bool>) Number(I value) : json_(std::int64_t(value)) {}
    Number(double value);
    Number(std::string_view text);
    Number(const char* text) : Number(std::string_view(text)) {}
    Number(const std::string& text) : Number(std::string_view(text)) {}

    operator eng::Json() const { return json_; }

private:
    eng::Json json_;
};

/// An integer member: the fraction is cut off toward zero. 64-bit, never wrapped.
class Whole {
public:
    template <std::integral I>
    requires(!std::same_as<I, bool>) Whole(I value) : value_(std::int64_t(value)) {}
    Whole(double value);
    Whole(std::string_view text);
    Whole(const char* text) : Whole(std::string_view(text)) {}
    Whole(const std::string& text) : Whole(std::string_view(text)) {}

    operator eng::Json() const { return value_; }
    [[nodiscard]] std::int64_t value() const { return value_; }

private:
    std::int64_t value_ = 0;
};

/// A local calendar day, written as the four-digit year, two-digit month and day joined by hyphens.
struct CalendarDay {
    int year = 1970;
    int month = 1;
    int day = 1;
    [[nodiscard]] std::string text() const;
};

using Members = std::initializer_list<std::pair<std::string_view, eng::Json>>;

/// The one envelope of every request: the JSON text of {method, callId, data}, data being `base`
/// (an object) followed by `members`.
std::string request(std::string_view method, std::string_view callId, Members members = {});
std::string request(std::string_view method, std::string_view callId, eng::Json base, Members members = {});

/// `game_code`, `currency_type` and `room_id` of the current room (empty values without one).
eng::Json roomContext();
/// `game_code` and `currency_type` of the current room, without `room_id`.
eng::Json leaveContext();
/// `game_code` of the current game (empty without one).
std::string currentGameCode();
/// `game_code` with the game's literal code and `currency_type` "money".
eng::Json fixedGame(std::string_view gameCode);
/// A list of texts as a JSON array.
eng::Json textList(const std::vector<std::string>& items);

} // namespace game
