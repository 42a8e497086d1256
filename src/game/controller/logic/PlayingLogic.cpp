/*
 * Helpers that keep no state of their own: they turn amounts into short text, card identifiers
 * into suit and rank numbers and entity-coded text into plain letters, and add small checks on
 * JSON lists and random draws. Two identifier forms are in use: the compact one, rank then suit as
 * in "Th", and the spaced one, suit then rank as in "h 10"; genLinkTexture() goes from the first
 * to the second. The conversions to numbers give 0 for an unknown suit or rank instead of failing.
 */
#include "game/controller/logic/PlayingLogic.h"

#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"
#include "game/model/MainData.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace game {

namespace {

// A delimiter goes in wherever the count of digits left is a multiple of three: "1234567" gets one
// before the 2 and one before the 5.
std::string groupDigits(std::string_view digits, std::string_view delimiter) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += delimiter;
        out += digits[i];
    }
    return out;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// An unknown letter gives 0, the same as "s", so a caller cannot tell them apart.
int suitNumber(std::string_view letter) {
    static constexpr std::array<std::string_view, 4> kSuits = {"s", "c", "d", "h"};
    for (int i = 0; i < 4; ++i)
        if (kSuits[i] == letter) return i;
    return 0;
}

/// Rank texts of the spaced form: 2 to 10 as numbers, j 11, q 12, k 13, a 14; anything else 0.
int spacedRank(std::string_view rank) {
    static constexpr std::array<std::pair<std::string_view, int>, 13> kRanks = {{{"2", 2},
                                                                                 {"3", 3},
                                                                                 {"4", 4},
                                                                                 {"5", 5},
                                                                                 {"6", 6},
                                                                                 {"7", 7},
                                                                                 {"8", 8},
                                                                                 {"9", 9},
                                                                                 {"10", 10},
                                                                                 {"j", 11},
                                                                                 {"q", 12},
                                                                                 {"k", 13},
                                                                                 {"a", 14}}};
    for (const auto& [text, value] : kRanks)
        if (text == rank) return value;
    return 0;
}

// Without a blank the whole text counts as the suit and the rank is empty, which spacedRank()
// turns into 0.
std::pair<std::string_view, std::string_view> splitSpaced(std::string_view id) {
    auto blank = id.find(' ');
    if (blank == std::string_view::npos) return {id, {}};
    return {id.substr(0, blank), id.substr(blank + 1)};
}

} // namespace

std::string PlayingLogic::format(double number, int precision, std::string_view commaDelimiter,
                                 std::string_view prefix) {
    if (!std::isfinite(number) || number == 0) return "0";
    precision = std::clamp(precision, 0, 15);
    bool negative = number < 0;
    // Rounds the magnitude half up, so a negative amount rounds like its positive twin.
    double scaled = std::floor(std::fabs(number) * std::pow(10.0, precision) + 0.5);
    std::string digits = fmt::format("{:.0f}", scaled);
    // Cuts the decimal digits off after they have taken part in the rounding: 999.996 at precision
    // 2 scales to 100000 and leaves "1000", while 0.04 scales to "4", too short to leave any
    // digit.
    digits.resize(digits.size() > std::size_t(precision) ? digits.size() - precision : 0);
    // An amount that rounds to nothing is shown as 0, without a sign.
    if (digits.empty() || digits == "0") return "0";
    return (negative ? "-" : "") + std::string(prefix) + groupDigits(digits, commaDelimiter);
}

std::string PlayingLogic::formatWhole(std::int64_t number) {
    if (number == 0) return "0";
    // Negated as unsigned, since the lowest 64-bit value has no positive counterpart in the signed
    // type.
    auto magnitude = number < 0 ? std::uint64_t(0) - std::uint64_t(number) : std::uint64_t(number);
    return (number < 0 ? "-" : "") + groupDigits(std::to_string(magnitude), ".");
}

std::string PlayingLogic::reduceMoney(double money) {
    if (!std::isfinite(money)) return "0";
    // Negative amounts end here too, so -5000 is written out in full.
    if (money < 1000) return fmt::format("{}", money);
    constexpr double kMillion = 1000000;
    if (money >= kMillion) {
        double m = std::floor(money / kMillion);
        double r = money - m * kMillion;
        std::string text = fmt::format("{:.0f}", m);
        // Tenths of a million are cut, not rounded: 1250000 gives "1.2M" and 1050000 gives "1M".
        if (r >= 100000) text += "." + std::to_string(int(std::floor(r / 100000)));
        return text + "M";
    }
    double t = std::floor(money / 1000);
    double r = std::fmod(money, 1000);
    // Hundreds are rounded and follow the K: 1250 gives "1K3". The -1 marks an exact thousand,
    // which gets no digit.
    int digit = r > 0 ? int(std::floor(r / 100 + 0.5)) : -1;
    if (digit == 10) { // 950 to 999 carry into the thousands
        t += 1;
        digit = -1;
    }
    // The carry can reach a million: 999950 makes t 1000.
    if (t >= 1000) return "1M";
    return fmt::format("{:.0f}", t) + "K" + (digit >= 0 ? std::to_string(digit) : "");
}

std::string PlayingLogic::genLinkTexture(std::string_view idCard) {
    if (idCard.size() < 2) return {};
    std::string id = lower(idCard);
    // The compact form writes ten as "t", so "Th" becomes "h 10".
    std::string rank = id[0] == 't' ? "10" : std::string(1, id[0]);
    return std::string(1, id[1]) + " " + rank;
}

CardValue PlayingLogic::convertTypeCard(std::string_view id) {
    auto [suit, rank] = splitSpaced(id);
    return {suitNumber(suit), spacedRank(rank)};
}

CardValue PlayingLogic::convertTypeCardTLMN(std::string_view id) {
    auto [suit, rank] = splitSpaced(id);
    // The 2 ranks above the ace here: "h 2" gives suit 3 and value 15, one more than the ace's 14.
    return {suitNumber(suit), rank == "2" ? 15 : spacedRank(rank)};
}

// Keeps the ace at 14, the value that the ace tests in MauBinhRank count on.
CardRank PlayingLogic::convertTypeCardMauBinh(std::string_view id) {
    CardValue c = convertTypeCard(id);
    return {c.suit, c.value};
}

CardValue PlayingLogic::convertTypeCardPhom(std::string_view id) {
    if (id.size() < 2) return {};
    std::string s = lower(id);
    // The place in this string plus one is the value, so the ace is low: "Td" gives suit 2 and
    // value 10.
    static constexpr std::string_view kRanks = "a23456789tjqk";
    auto at = kRanks.find(s[0]);
    return {suitNumber(std::string_view(s).substr(1, 1)), at == std::string_view::npos ? 0 : int(at) + 1};
}

std::string PlayingLogic::convertIdCardDragonTiger(std::string_view Rank, std::string_view Suit) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kRanks = {{{"A", "a"},
                                                                                              {"2", "2"},
                                                                                              {"3", "3"},
                                                                                              {"4", "4"},
                                                                                              {"5", "5"},
                                                                                              {"6", "6"},
                                                                                              {"7", "7"},
                                                                                              {"8", "8"},
                                                                                              {"9", "9"},
                                                                                              {"T", "10"},
                                                                                              {"J", "j"},
                                                                                              {"Q", "q"},
                                                                                              {"K", "k"}}};
    // Stays empty for a rank outside the table, and the result then ends in the blank.
    std::string_view rank;
    for (const auto& [from, to] : kRanks)
        if (from == Rank) rank = to;
    return std::string(Suit) + " " + std::string(rank);
}

std::int64_t PlayingLogic::randomNumber(std::int64_t minLimit, std::int64_t maxLimit) {
    return eng::Context::current().random().between(minLimit, maxLimit);
}

std::string PlayingLogic::firstLetterUpperCase(std::string_view strData) {
    // Decoded to code points first, as an accented letter takes several bytes in UTF-8.
    std::u32string text = eng::utf8::decode(strData);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i == 0 || text[i - 1] == U' ') text[i] = eng::unicode::toUpper(text[i]);
    return eng::utf8::encode(text);
}

std::string PlayingLogic::getCurrentAvatar() {
    return getCurrentAvatarByUrl(MainData::getInstall().player().avatar_url);
}

std::string PlayingLogic::getCurrentAvatarByUrl(std::string_view url) {
    std::string s(url);
    // Only the first occurrence of each part goes: "avatar12.png" becomes "12", and text with
    // neither part is returned unchanged.
    for (std::string_view part : {std::string_view("avatar"), std::string_view(".png")})
        if (auto at = s.find(part); at != std::string::npos) s.erase(at, part.size());
    return s;
}

// One-way test: each element of arr1 must occur somewhere in arr2, so order, repeats and extra
// elements of arr2 do not matter, and an empty arr1 gives true.
bool PlayingLogic::compareTwoArrayNumber(eng::JsonView arr1, eng::JsonView arr2) {
    bool all = true;
    arr1.forEach([&](eng::JsonView x) {
        bool found = false;
        arr2.forEach([&](eng::JsonView y) { found = found || x.raw() == y.raw(); });
        all = all && found;
    });
    return all;
}

std::size_t PlayingLogic::objectLength(eng::JsonView myObject) {
    if (myObject.isObject()) return myObject.size();
    std::size_t n = 0;
    // For anything but an object, counts only the items that exist.
    myObject.forEach([&n](eng::JsonView item) { n += item.exists() ? 1 : 0; });
    return n;
}

// Returns the numbers from min to max in random order, each once, by drawing places from a
// shrinking list. The erase shifts the rest of the list, so the time grows with the square of the
// range; equal limits give one number.
std::vector<std::int64_t> PlayingLogic::getRandomNumberSequence(std::int64_t min, std::int64_t max) {
    if (min > max) throw std::invalid_argument("Max value should be greater than Min value!");
    std::vector<std::int64_t> left;
    for (std::int64_t v = min; v <= max; ++v) left.push_back(v);
    std::vector<std::int64_t> out;
    while (!left.empty()) {
        auto at = std::size_t(randomNumber(0, std::int64_t(left.size()) - 1));
        out.push_back(left[at]);
        left.erase(left.begin() + std::ptrdiff_t(at));
    }
    return out;
}

double PlayingLogic::kc2Point(eng::Point p1, eng::Point p2) { return double((p1 - p2).length()); }

std::string PlayingLogic::formatHtmlText(std::string_view contentText) {
    // The array size must match the rows: a spare row would hold an empty entity, which matches at
    // an "&" that no other row took without moving i, and the loop would never end.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 43> kEntities = {{
        {"&aacute;", "á"}, {"&eacute;", "é"}, {"&iacute;", "í"}, {"&oacute;", "ó"}, {"&uacute;", "ú"},
        {"&yacute;", "ý"}, {"&Aacute;", "Á"}, {"&Eacute;", "É"}, {"&Iacute;", "Í"}, {"&Oacute;", "Ó"},
        {"&Uacute;", "Ú"}, {"&Yacute;", "Ý"}, {"&agrave;", "à"}, {"&egrave;", "è"}, {"&igrave;", "ì"},
        {"&ograve;", "ò"}, {"&ugrave;", "ù"}, {"&Agrave;", "À"}, {"&Egrave;", "È"}, {"&Igrave;", "Ì"},
        {"&Ograve;", "Ò"}, {"&Ugrave;", "Ù"}, {"&atilde;", "ã"}, {"&etilde;", "ẽ"}, {"&itilde;", "ĩ"},
        {"&otilde;", "õ"}, {"&utilde;", "ũ"}, {"&Atilde;", "Ã"}, {"&Etilde;", "Ẽ"}, {"&Itilde;", "Ĩ"},
        {"&Otilde;", "Õ"}, {"&Utilde;", "Ũ"}, {"&acirc;", "â"},  {"&ecirc;", "ê"},  {"&icirc;", "î"},
        {"&ocirc;", "ô"},  {"&ucirc;", "û"},  {"&Acirc;", "Â"},  {"&Ecirc;", "Ê"},  {"&Ocirc;", "Ô"},
        {"&rsquo;", "'"},  {"&ndash;", "-"},  {"&permil;", "%"},
    }};
    std::string out;
    std::size_t i = 0;
    while (i < contentText.size()) {
        bool replaced = false;
        if (contentText[i] == '&') {
            for (const auto& [entity, letter] : kEntities) {
                if (contentText.substr(i, entity.size()) == entity) {
                    out += letter;
                    i += entity.size();
                    replaced = true;
                    break;
                }
            }
        }
        // An unknown entity is copied byte by byte, starting with its "&".
        if (!replaced) out += contentText[i++];
    }
    return out;
}

} // namespace game
