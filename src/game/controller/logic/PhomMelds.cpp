/*
 * Finds melds by trying every three-card combination of the hand and growing the chosen ones card
 * by card with the same meld test. checkFullDeck() looks for a full hand, getDeckToAutoDownCard()
 * falls back to one or two melds when there is none, and sortCardPhom() puts that result ahead of
 * the remaining cards. checkGuiBaiPhom() works apart from these and tests hand cards against melds
 * on the table. Melds hold places, not cards, so they are valid only for the hand they were
 * computed from, in the same order.
 */
#include "game/controller/logic/PhomMelds.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace game {

PhomCard PhomCard::of(std::string_view id, bool eaten) {
    PhomCard card;
    card.face.setCard(id);
    card.ktStealCard = eaten;
    return card;
}

namespace {

bool meldTest(const std::vector<const PhomCard*>& cards) {
    if (cards.size() < 3) return false;
    const auto eaten = std::count_if(cards.begin(), cards.end(), [](const PhomCard* c) { return c->ktStealCard; });
    if (eaten > 1) return false;
    const CardFace& first = cards[0]->face;
    if (first.value != cards[1]->face.value) {
        int low = first.value;
        for (const PhomCard* c : cards) low = std::min(low, c->face.value);
        // Width test for a run: 4 5 6 spans 2 and passes, 4 5 7 spans 3 and fails. The cards may
        // come in any order, but the test counts on no value repeating within the suit.
        const int span = int(cards.size()) - 1;
        return std::all_of(cards.begin(), cards.end(), [&](const PhomCard* c) {
            return c->face.suit == first.suit && c->face.value - low <= span;
        });
    }
    return std::all_of(cards.begin(), cards.end(), [&](const PhomCard* c) { return c->face.value == first.value; });
}

bool holds(const PhomMelds::Meld& meld, std::size_t place) {
    return std::find(meld.begin(), meld.end(), place) != meld.end();
}

} // namespace

bool PhomMelds::checkCardDeck(const Hand& cardArray) {
    std::vector<const PhomCard*> cards;
    for (const PhomCard& c : cardArray) cards.push_back(&c);
    return meldTest(cards);
}

bool PhomMelds::isMeld(const Meld& places, const Hand& hand) {
    std::vector<const PhomCard*> cards;
    for (std::size_t p : places) cards.push_back(&hand[p]);
    return meldTest(cards);
}

bool PhomMelds::isMeldWith(const Meld& places, std::size_t extra, const Hand& hand) {
    // The extra card goes last, so the meld's first two cards still decide between run and set.
    Meld grown = places;
    grown.push_back(extra);
    return isMeld(grown, hand);
}

std::vector<PhomMelds::Meld> PhomMelds::countDeck(const Hand& cardArray) {
    std::vector<Meld> out;
    const std::size_t n = cardArray.size();
    // Four cards of one value give four overlapping triples, while the run 3 4 5 6 gives 3 4 5 and
    // 4 5 6.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            for (std::size_t k = j + 1; k < n; ++k)
                if (Meld m{i, j, k}; isMeld(m, cardArray)) out.push_back(std::move(m));
    return out;
}

bool PhomMelds::compareTwoDeck(const Meld& deck1, const Meld& deck2) {
    return std::any_of(deck1.begin(), deck1.end(), [&](std::size_t p) { return holds(deck2, p); });
}

void PhomMelds::findFullDeck(Meld& deck, Meld& spare, const Hand& hand) {
    // One walk is not enough: for the run 3 4 5 with spares 7 and 6, the first walk refuses 7 and
    // takes 6, and the second takes 7. The loop ends because each walk that adds a card shortens
    // the spare list.
    for (bool added = true; added;) {
        added = false;
        // After a take the walk goes on at the next place of the shortened list, so the card that
        // moved up into the freed place waits for the next walk.
        for (std::size_t p = 0; p < spare.size(); ++p) {
            if (!isMeldWith(deck, spare[p], hand)) continue;
            deck.push_back(spare[p]);
            spare.erase(spare.begin() + std::ptrdiff_t(p));
            added = true;
        }
    }
}

PhomMelds::Meld PhomMelds::spareOf(const Hand& hand, const std::vector<const Meld*>& used) {
    Meld spare;
    for (std::size_t p = 0; p < hand.size(); ++p)
        if (std::none_of(used.begin(), used.end(), [&](const Meld* m) { return holds(*m, p); })) spare.push_back(p);
    return spare;
}

std::vector<PhomMelds::Meld> PhomMelds::checkFullDeck(const Hand& cardArray) {
    std::vector<Meld> melds = countDeck(cardArray);
    const std::size_t n = melds.size();
    std::optional<std::vector<Meld>> fallback;

    // Three melds and a free card that joins one of them.
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b) {
            if (compareTwoDeck(melds[a], melds[b])) continue;
            for (std::size_t c = b + 1; c < n; ++c) {
                const Meld &ta = melds[a], &tb = melds[b], &tc = melds[c];
                if (compareTwoDeck(ta, tc) || compareTwoDeck(tb, tc)) continue;
                for (std::size_t m : spareOf(cardArray, {&ta, &tb, &tc})) {
                    // An eaten card is neither joined to a meld nor left as the free card in this
                    // stage.
                    if (cardArray[m].ktStealCard) continue;
                    auto with = [m](Meld meld) {
                        meld.push_back(m);
                        return meld;
                    };
                    // The meld that takes the card comes first in the result; 3 + 3 + 3 + 1 makes
                    // ten cards.
                    if (isMeldWith(ta, m, cardArray)) return {with(ta), tb, tc};
                    if (isMeldWith(tb, m, cardArray)) return {with(tb), ta, tc};
                    if (isMeldWith(tc, m, cardArray)) return {with(tc), ta, tb};
                    // Kept but not returned yet: a later triple whose free card joins, or a grown
                    // pair, wins over it, and a later fallback replaces it.
                    fallback = std::vector<Meld>{ta, tb, tc};
                }
            }
        }

    // Two melds grown to nine cards or more; what a pair grows stays grown for the later pairs.
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = a + 1; b < n; ++b) {
            Meld &ta = melds[a], &tb = melds[b];
            if (compareTwoDeck(ta, tb)) continue;
            Meld spare = spareOf(cardArray, {&ta, &tb});
            // ta grows first and takes the cards both melds could use; tb gets what is left.
            findFullDeck(ta, spare, cardArray);
            findFullDeck(tb, spare, cardArray);
            // In a ten-card hand nine melded cards leave at most one spare, so looking at the
            // front one is enough.
            if (ta.size() + tb.size() >= 9 && (spare.empty() || !cardArray[spare.front()].ktStealCard)) return {ta, tb};
        }
    return fallback.value_or(std::vector<Meld>{});
}

std::vector<PhomMelds::Meld> PhomMelds::getDeckToAutoDownCard(const Hand& cardArray) {
    if (auto full = checkFullDeck(cardArray); !full.empty()) return full;
    const std::vector<Meld> melds = countDeck(cardArray);
    Meld eaten;
    for (std::size_t p = 0; p < cardArray.size(); ++p)
        if (cardArray[p].ktStealCard) eaten.push_back(p);
    const std::size_t e = eaten.size();

    std::vector<Meld> chosen;
    if (!melds.empty()) {
        if (e == 0) {
            chosen.push_back(melds.front());
        } else {
            // Single meld to fall back on: the first that holds an eaten card. With eaten cards
            // but no such meld, nothing is chosen and the result is empty.
            auto it = std::find_if(melds.begin(), melds.end(), [&](const Meld& m) { return compareTwoDeck(m, eaten); });
            if (it != melds.end()) chosen.push_back(*it);
        }
    }
    auto qualifies = [&](const Meld& x, const Meld& y) {
        auto inPair = [&](std::size_t p) { return holds(x, p) || holds(y, p); };
        if (e == 0) return true;
        // A meld admits one eaten card, so two melds can never cover more than two.
        if (e > 2) return false;
        return std::all_of(eaten.begin(), eaten.end(), inPair);
    };
    bool paired = false;
    for (std::size_t i = 0; i < melds.size() && !paired; ++i)
        for (std::size_t j = i + 1; j < melds.size() && !paired; ++j)
            if (!compareTwoDeck(melds[i], melds[j]) && qualifies(melds[i], melds[j])) {
                chosen = {melds[i], melds[j]};
                paired = true;
            }

    std::vector<const Meld*> used;
    for (const Meld& m : chosen) used.push_back(&m);
    // Taken once for all chosen melds: each growth removes cards from this same list, so no card
    // lands in two melds.
    Meld spare = spareOf(cardArray, used);
    for (Meld& m : chosen) findFullDeck(m, spare, cardArray);
    return chosen;
}

std::vector<std::size_t> PhomMelds::sortCardPhom(const Hand& arrCard, int type) {
    std::vector<std::size_t> out;
    const std::vector<Meld> melds = getDeckToAutoDownCard(arrCard);
    for (const Meld& m : melds) out.insert(out.end(), m.begin(), m.end());
    std::vector<const Meld*> used;
    for (const Meld& m : melds) used.push_back(&m);
    Meld rest = spareOf(arrCard, used);
    auto key = [&](std::size_t p) {
        const CardFace& f = arrCard[p].face;
        switch (type) {
        case 0:
            return std::pair(f.suit, f.value);
        case 1:
            // Equal values compare equal here, and the stable sort keeps them in the hand's order.
            return std::pair(f.value, 0);
        default:
            return std::pair(f.value, f.suit);
        }
    };
    if (type >= 0 && type <= 2)
        std::stable_sort(rest.begin(), rest.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

PhomHangMap PhomMelds::checkGuiBaiPhom(const Hand& arrCard, const PhomShownCombos& mapPlayerIdToShowedCombos,
                                       const std::vector<PhomComboIds>& clientShowedCombos, std::int64_t ownId) {
    PhomHangMap out;
    auto fits = [](const PhomCard& card, const PhomComboIds& combo) {
        // The hand card leads, so it and the meld's first card decide between run and set. Table
        // cards are built as not eaten, so an eaten hand card can still fit.
        Hand list{card};
        for (const auto& id : combo) list.push_back(PhomCard::of(id));
        return checkCardDeck(list);
    };
    for (const PhomCard& card : arrCard)
        for (const auto& [owner, combos] : mapPlayerIdToShowedCombos)
            for (std::size_t i = 0; i < combos.size(); ++i)
                if (fits(card, combos[i])) out[card.face.id].push_back({owner, int(i), combos[i]});
    for (const PhomCard& card : arrCard)
        for (std::size_t i = 0; i < clientShowedCombos.size(); ++i) {
            if (!fits(card, clientShowedCombos[i])) continue;
            auto& entry = out[card.face.id];
            // The player's own melds may already be in the first list; owner and place identify a
            // meld, not its cards.
            const bool listed = std::any_of(entry.begin(), entry.end(), [&](const PhomHangTarget& t) {
                return t.id == ownId && t.comboId == int(i);
            });
            if (!listed) entry.push_back({ownId, int(i), clientShowedCombos[i]});
        }
    return out;
}

} // namespace game
