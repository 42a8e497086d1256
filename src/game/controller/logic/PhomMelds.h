#pragma once

#include "game/controller/logic/CardFace.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// A Phỏm card as the meld rules see it: its face (compact identifier, ace 1) and whether it was
/// eaten from another player's discards.
struct PhomCard {
    CardFace face{CardKind::Phom};
    bool ktStealCard = false;

    /// The card of a compact identifier.
    static PhomCard of(std::string_view id, bool eaten = false);
};

/// A meld laid down on the table by its owner, as the server lists it: compact identifiers.
using PhomComboIds = std::vector<std::string>;

/// A shown meld on which a hand card can be hung.
struct PhomHangTarget {
    /// The meld's owner.
    std::int64_t id = 0;
    /// The meld's place in its owner's list of melds.
    int comboId = 0;
    PhomComboIds comboCard;
    friend bool operator==(const PhomHangTarget&, const PhomHangTarget&) = default;
};

/// The melds each player has shown, in the order the server lists the players.
using PhomShownCombos = std::vector<std::pair<std::int64_t, std::vector<PhomComboIds>>>;
/// Hang targets by the identifier of a hand card; a card that fits no meld has no entry.
using PhomHangMap = std::map<std::string, std::vector<PhomHangTarget>>;

/// The Phỏm meld rules that help the player: the meld test, the three-card melds of a hand, the
/// full hand (U), the melds to lay down, the hand sort and the hang targets. A hand is a list of
/// cards in the table's order, and a meld is a list of places in that hand, in the order its cards
/// were found; every search walks the hand by place and the first match wins. They decide nothing
/// for the server and keep no state.
class PhomMelds {
public:
    using Hand = std::vector<PhomCard>;
    using Meld = std::vector<std::size_t>;

    /// At least three cards, at most one eaten, and either a run of one suit (chosen when the
    /// first two values differ; the ace is low and runs do not wrap) or a set of one value.
    static bool checkCardDeck(const Hand& cardArray);
    /// Every three-card meld of the hand, by places i < j < k in increasing order.
    static std::vector<Meld> countDeck(const Hand& cardArray);
    /// Whether two melds of one hand share a card.
    static bool compareTwoDeck(const Meld& deck1, const Meld& deck2);
    /// The full hand: three melds with every card but at most one (never an eaten one), or two
    /// melds of nine cards or more together; empty when the hand is not full.
    static std::vector<Meld> checkFullDeck(const Hand& cardArray);
    /// The melds to lay down: the full hand when there is one, else at most two melds, preferring
    /// those that hold the hand's eaten cards, each grown from the spare cards.
    static std::vector<Meld> getDeckToAutoDownCard(const Hand& cardArray);
    /// A new order of the hand's places: the lay-down melds first, meld by meld, then the other
    /// cards by suit (type 0), by value (1) or by value and suit (2); any other type keeps them.
    static std::vector<std::size_t> sortCardPhom(const Hand& arrCard, int type);
    /// Where each hand card can be hung: on the melds of `mapPlayerIdToShowedCombos`, then on the
    /// own melds of `clientShowedCombos` filed under `ownId` (each once).
    static PhomHangMap checkGuiBaiPhom(const Hand& arrCard, const PhomShownCombos& mapPlayerIdToShowedCombos,
                                       const std::vector<PhomComboIds>& clientShowedCombos, std::int64_t ownId);

private:
    /// Grows a meld from the spare places, walk after walk, until a walk adds nothing.
    static void findFullDeck(Meld& deck, Meld& spare, const Hand& hand);
    static bool isMeld(const Meld& places, const Hand& hand);
    static bool isMeldWith(const Meld& places, std::size_t extra, const Hand& hand);
    static Meld spareOf(const Hand& hand, const std::vector<const Meld*>& used);
};

} // namespace game
