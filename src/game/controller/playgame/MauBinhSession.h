#pragma once

#include "engine/core/Json.h"
#include "game/controller/playgame/SessionFields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

/// A Mậu Binh arrangement: the rows of 3, 5 and 5 card identifiers.
struct MauBinhRows {
    CardIds top, middle, bottom;

    /// The 13 identifiers in slot order (top, middle, bottom).
    [[nodiscard]] CardIds joined() const;
    /// Whether the rows hold 3, 5 and 5 identifiers.
    [[nodiscard]] bool complete() const { return top.size() == 3 && middle.size() == 5 && bottom.size() == 5; }
    static MauBinhRows read(eng::JsonView rows);
    /// The rows of 13 identifiers in slot order.
    static MauBinhRows split(const CardIds& ids);
};

/// One opponent's line of a player's result: chi of each row against that opponent, of a three-row
/// win between the two (`c`, positive for the winner), lost to a sweep of everyone (`la`) and won by
/// one (`a`).
struct MauBinhVersus {
    std::int64_t top = 0, middle = 0, bottom = 0, c = 0, la = 0, a = 0;
};

/// One player's result of a Mậu Binh hand.
struct MauBinhResult {
    std::int64_t id = 0;
    std::string white_win_type;
    /// "white_win" when settled as a white win.
    std::string result_type;
    MauBinhRows organized_cards_data;
    /// The sum of every multiplier of `compare_data`: the player's chi of the three rows.
    std::int64_t compareTotal = 0;
    std::vector<MauBinhVersus> compare_data_2;
    std::int64_t multiplier = 0;
    std::int64_t ace_multiplier = 0;
    /// The balance after the hand.
    std::int64_t money = 0;

    [[nodiscard]] bool whiteWin() const { return result_type == "white_win"; }
    /// The sum of one member over the opponents.
    [[nodiscard]] std::int64_t sum(std::int64_t MauBinhVersus::*member) const;
    /// Whether some opponent's line has that member other than 0.
    [[nodiscard]] bool any(std::int64_t MauBinhVersus::*member) const;
};

/// A player's progress in the arranging.
struct MauBinhProgress {
    std::int64_t id = 0;
    bool finish_organizing_cards = false;
    /// Seconds of the 55 left to the player.
    double turn_time = 0;
};

/// The state of a Mậu Binh hand as the server pushes it (the change and finish pushes, and the
/// session of a join reply). Every member may be missing; an optional one is used only when present.
struct MauBinhSession {
    std::optional<std::string> white_win_type;
    std::vector<std::int64_t> players_id;
    /// The own 13 cards as dealt, or as arranged when `cards_data` came; none when neither came whole.
    std::optional<CardIds> cards;
    bool force_end_game = false;
    std::vector<MauBinhProgress> players_data;
    std::optional<std::vector<MauBinhResult>> results;

    static MauBinhSession read(eng::JsonView data);
};

} // namespace game
