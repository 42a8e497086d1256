#pragma once

#include "engine/core/Context.h"
#include "engine/core/Json.h"
#include "engine/geom/Geometry.h"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// A card as the card rules compare it.
struct CardValue {
    int suit = 0;
    int value = 0;
    friend bool operator==(const CardValue&, const CardValue&) = default;
};

/// A card as the Mậu Binh rules compare it.
struct CardRank {
    int suit = 0;
    int rank = 0;
    friend bool operator==(const CardRank&, const CardRank&) = default;
};

/// Money texts, card identifiers and small utilities that every subsystem calls. No state; only
/// the avatar reads the model, and the random draws use the context's random source.
class PlayingLogic {
public:
    /// The whole part of `number` rounded at the first decimal (halves up), digits grouped by three
    /// and joined by `commaDelimiter`, "-" before a negative amount; an amount that rounds to 0 is "0".
    static std::string format(double number, int precision = 1, std::string_view commaDelimiter = ".",
                              std::string_view prefix = "");
    /// The same for a whole amount, exact for every 64-bit value.
    template <std::integral I>
    static std::string format(I number) {
        return formatWhole(std::int64_t(number));
    }
    /// Short money text: below 1000 as is, 2K5 for thousands, 1.5M for millions.
    static std::string reduceMoney(double money);
    template <std::integral I>
    static std::string reduceMoney(I money) {
        return reduceMoney(double(money));
    }

    /// Compact card id (rank then suit, "Ts") to the spaced id ("s 10").
    static std::string genLinkTexture(std::string_view idCard);
    static CardValue convertTypeCard(std::string_view id);
    /// As convertTypeCard, with the two ranked highest (15).
    static CardValue convertTypeCardTLMN(std::string_view id);
    static CardRank convertTypeCardMauBinh(std::string_view id);
    /// Compact card id, ace low.
    static CardValue convertTypeCardPhom(std::string_view id);
    static std::string convertIdCardDragonTiger(std::string_view Rank, std::string_view Suit);

    /// A whole number from minLimit to maxLimit, both included.
    static std::int64_t randomNumber(std::int64_t minLimit, std::int64_t maxLimit);
    /// A new list holding the elements of `letters` in a uniformly random order.
    template <class T>
    static std::vector<T> shuffleArray(const std::vector<T>& letters) {
        std::vector<std::optional<T>> slots(letters.size());
        auto& random = eng::Context::current().random();
        for (const T& item : letters) {
            std::size_t at = 0;
            do at = std::min(slots.size() - 1, std::size_t(random.unit() * double(slots.size())));
            while (slots[at]);
            slots[at] = item;
        }
        std::vector<T> out;
        for (auto& s : slots) out.push_back(std::move(*s));
        return out;
    }
    /// Upper-cases the first letter of each word, leaving the rest and the blanks as they are.
    static std::string firstLetterUpperCase(std::string_view strData);
    /// The number of the player's avatar picture ("avatar12.png" gives "12").
    static std::string getCurrentAvatar();
    static std::string getCurrentAvatarByUrl(std::string_view url);
    /// Whether every element of arr1 occurs in arr2: a subset test, counts and order not compared.
    template <class T>
    static bool compareTwoArrayNumber(const std::vector<T>& arr1, const std::vector<T>& arr2) {
        return std::all_of(arr1.begin(), arr1.end(),
                           [&](const T& x) { return std::find(arr2.begin(), arr2.end(), x) != arr2.end(); });
    }
    static bool compareTwoArrayNumber(eng::JsonView arr1, eng::JsonView arr2);
    /// Members of an object, or the elements of a list that are not null.
    static std::size_t objectLength(eng::JsonView myObject);
    /// min to max in a random order; throws std::invalid_argument when min is above max.
    static std::vector<std::int64_t> getRandomNumberSequence(std::int64_t min, std::int64_t max);
    static double kc2Point(eng::Point p1, eng::Point p2);
    /// Replaces the named entities of accented vowels, "&rsquo;", "&ndash;" and "&permil;".
    static std::string formatHtmlText(std::string_view contentText);

private:
    static std::string formatWhole(std::int64_t number);
};

} // namespace game
