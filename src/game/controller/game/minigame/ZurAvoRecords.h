#pragma once

#include "engine/core/Json.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The three dice of a Zed Eza round, die 1 first, each a face number 1 to 6.
using ZurAvoDice = std::array<int, 3>;

/// The six faces of Zed Eza as every message and view numbers them (1 deer, 2 gourd, 3 rooster,
/// 4 fish, 5 crab, 6 shrimp), and the readers of the texts that its messages carry. Every reader
/// takes outside input and never throws; what it cannot read it reports as absent.
struct ZurAvoRecords {
    static constexpr int kFaces = 6;
    /// The selection ids of the bets, face 1 first.
    static constexpr std::array<std::string_view, kFaces> SELECTIONS = {"SELECTION_1", "SELECTION_2", "SELECTION_3",
                                                                        "SELECTION_4", "SELECTION_5", "SELECTION_6"};
    /// The stems of the faces' texture names, face 1 first.
    static constexpr std::array<std::string_view, kFaces> STEMS = {"Huou", "Bau", "Ga", "Ca", "Cua", "Tom"};

    /// The face index 0..5 of a selection id.
    [[nodiscard]] static std::optional<int> indexOfSelection(std::string_view selection);
    /// "a|b|c": three face numbers 1 to 6, die 1 first. Pieces after the third are not read; an entry
    /// with fewer pieces, or a piece that is no whole number 1 to 6, is unreadable.
    [[nodiscard]] static std::optional<ZurAvoDice> historyEntry(eng::JsonView entry);
    /// The readable entries of a history array, oldest first; the rest are skipped.
    [[nodiscard]] static std::vector<ZurAvoDice> historyList(eng::JsonView entries);
    /// The session number of a match id: its second "_"-piece, a decimal integer.
    [[nodiscard]] static std::optional<std::int64_t> session(eng::JsonView matchId);
};

/// The round-status record of Zed Eza, read once. Every field is optional: a view applies what is
/// present and leaves the rest on display as it was.
struct ZurAvoRound {
    static constexpr std::string_view PHASE_BET = "PHASE_1_BET";
    static constexpr std::string_view PHASE_RESULT = "PHASE_3_RESULT";

    std::string phase;
    std::int64_t remainingBetDuration = 0;
    /// Absent, or not three faces 1 to 6: no dice.
    std::optional<ZurAvoDice> shakingResult;
    std::int64_t myEndMatchWinningMoney = 0;
    /// Totals of everyone on faces 1..6, where the record carries them.
    std::array<std::optional<std::int64_t>, ZurAvoRecords::kFaces> moneyOn;
    /// The sum of the player counts that the record carries; 0 when it carries none.
    std::int64_t players = 0;
    /// The player's own stakes under the selection ids the record names.
    std::array<std::optional<std::int64_t>, ZurAvoRecords::kFaces> myBet;
    /// The session number of the record's match id, when it has a readable one.
    std::optional<std::int64_t> session;
    /// The history array as it came.
    std::optional<eng::Json> history;

    [[nodiscard]] static ZurAvoRound read(eng::JsonView data);
};

} // namespace game
