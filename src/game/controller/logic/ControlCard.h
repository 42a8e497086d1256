#pragma once

#include "game/controller/logic/CardFace.h"
#include "game/controller/logic/MauBinhRank.h"
#include "game/controller/logic/PhomMelds.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace game {

/// The card rules of the card tables: static operations on lists of cards, which return new lists
/// and change neither their arguments nor the cards. A card is a `CardFace` or anything that leads
/// to one through `->face()` (the card widgets). They decide nothing about play.
class ControlCard : public PhomMelds {
public:
    /// The hand in a new order: type 0 by suit and then value, type 1 by value and then suit, both
    /// ascending; any other type keeps the given order.
    template <class Card>
    static std::vector<Card> sortCard(const std::vector<Card>& arrCard, int type = 0) {
        std::vector<std::size_t> order(arrCard.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        if (type == 0 || type == 1)
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
                const CardFace& x = faceOf(arrCard[a]);
                const CardFace& y = faceOf(arrCard[b]);
                return type == 0 ? std::pair(x.suit, x.value) < std::pair(y.suit, y.value)
                                 : std::pair(x.value, x.suit) < std::pair(y.value, y.suit);
            });
        std::vector<Card> out;
        out.reserve(arrCard.size());
        for (std::size_t i : order) out.push_back(arrCard[i]);
        return out;
    }

    /// The Mậu Binh score of a row of 3 or 5 identifiers: the hand type, then the tie-break ranks;
    /// empty for any other count.
    static std::vector<int> checkStrongCardWithRank(const std::vector<std::string>& value) {
        std::vector<CardRank> cards;
        cards.reserve(value.size());
        for (const auto& id : value) cards.push_back(PlayingLogic::convertTypeCardMauBinh(id));
        return MauBinhRank::score(cards.data(), int(cards.size())).toVector();
    }
    /// Whether a Mậu Binh row scoring `arrTren` fouls the row below it scoring `arrDuoi`: true unless
    /// it is weaker; a tie fouls.
    static bool checkBinhLungWithArrScore(const std::vector<int>& arrTren, const std::vector<int>& arrDuoi) {
        return MauBinhRank::fouls(MauBinhScore::of(arrTren), MauBinhScore::of(arrDuoi));
    }
    /// Whether an arrangement of 13 cards in row order (top 3, middle 5, bottom 5) is fouled; fewer
    /// cards are, and cards after the thirteenth are not read.
    template <class Card>
    static bool checkBinhLungMauBinh(const std::vector<Card>& arrCard) {
        std::vector<std::string> ids;
        for (std::size_t i = 0; i < arrCard.size() && i < 13; ++i) ids.push_back(faceOf(arrCard[i]).id);
        return MauBinhRank::fouled(ids);
    }

    static const CardFace& faceOf(const CardFace& card) { return card; }
    template <class Card>
    static const CardFace& faceOf(const Card& card) {
        return card->face();
    }
};

} // namespace game
