/*
 * Turns a player's card moves into request texts, with cards passed as opaque strings that are
 * neither parsed nor checked. Every builder starts its data from `roomContext()`, so the move is
 * tied to the room that is current when `begin` runs. For the maubinh requests the caller first
 * shapes the hand with `maubinhCardsData` and passes the result to the finish or the upload
 * builder.
 */
#pragma once

#include "game/controller/server/sendDataServer/Request.h"

namespace game {

// Moves of the card tables. Card identifiers go out as the deal gave them.

struct SendTienlenPlayCards {
    static std::string begin(const std::vector<std::string>& cards) {
        return request("tienlen_play_cards", "48", roomContext(), {{"cards", textList(cards)}});
    }
};

struct SendTienlenSkipTurn {
    static std::string begin() { return request("tienlen_skip_turn", "49", roomContext()); }
};

/// The Mậu Binh arrangement: the first 3 cards are `top`, the next 5 `middle`, the rest `bottom`.
inline eng::Json maubinhCardsData(const std::vector<std::string>& cards) {
    // The three arrays are created before the loop so that a short or empty hand still has all
    // three keys. With 13 cards, indexes 0-2 go to `top`, 3-7 to `middle` and 8-12 to `bottom`.
    // The count is not checked, and the order of `cards` alone decides the split.
    eng::Json j = eng::Json::object();
    j["top"] = eng::Json::array();
    j["middle"] = eng::Json::array();
    j["bottom"] = eng::Json::array();
    for (std::size_t i = 0; i < cards.size(); ++i) j[i < 3 ? "top" : i < 8 ? "middle" : "bottom"].push_back(cards[i]);
    return j;
}

struct SendMaubinhFinishOrganizeCards {
    static std::string begin(eng::Json cardsData) {
        return request("maubinh_finish_organize_cards", "50", roomContext(), {{"cards_data", std::move(cardsData)}});
    }
};

struct SendMaubinhUploadCards {
    static std::string begin(eng::Json cardsData) {
        return request("maubinh_upload_cards", "51", roomContext(), {{"cards_data", std::move(cardsData)}});
    }
};

struct SendMaubinhStartOrganizeCardsAgain {
    static std::string begin() { return request("maubinh_start_organize_cards_again", "52", roomContext()); }
};

struct SendPhomDrawCard {
    static std::string begin() { return request("PhomDrawCard", "78", roomContext()); }
};

struct SendPhomEatCard {
    static std::string begin() { return request("PhomEatCard", "79", roomContext()); }
};

struct SendPhomPopCard {
    static std::string begin(std::string_view card) {
        return request("PhomPopCard", "80", roomContext(), {{"cardString", card}});
    }
};

struct SendPhomHangCard {
    // An omitted target or combo is still sent, as -1. Both are `Whole`, so they are never null:
    // "3.7" becomes 3, while an empty or unreadable text becomes 0, not -1.
    static std::string begin(std::string_view card, Whole targetPlayer = -1, Whole combo = -1) {
        return request("PhomHangCard", "81", roomContext(),
                       {{"cardString", card}, {"targetPlayerId", targetPlayer}, {"comboId", combo}});
    }
};

struct SendPhomShowCombosByUser {
    static std::string begin(const std::vector<std::string>& cards) {
        return request("PhomShowCombosByUser", "83", roomContext(), {{"cardsToShow", textList(cards)}});
    }
};

} // namespace game
