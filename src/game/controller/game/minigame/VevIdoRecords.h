#pragma once

#include "engine/core/Json.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The two sides of a Ror Ere match, as every message names them.
enum class VevIdoSide { Tai, Xiu };

/// One past match of the history: the side the server wrote for it and its three dice, die 1 first.
struct VevIdoHistoryRecord {
    VevIdoSide side = VevIdoSide::Tai;
    std::array<int, 3> dice{};
    [[nodiscard]] int sum() const { return dice[0] + dice[1] + dice[2]; }
};

/// One chat line: the sender's name and the message, both plain text as they came.
struct VevIdoChatLine {
    std::string name;
    std::string message;
};

/// The readers of the texts that Ror Ere messages carry. Every reader takes outside input and never
/// throws; what it cannot read it reports as absent, and the callers skip it.
struct VevIdoRecords {
    static constexpr std::string_view TAI = "SELECTION_TAI";
    static constexpr std::string_view XIU = "SELECTION_XIU";

    [[nodiscard]] static std::string_view keyOf(VevIdoSide side) { return side == VevIdoSide::Xiu ? XIU : TAI; }
    /// The side of a sum of three dice: above 10 is Tài.
    [[nodiscard]] static VevIdoSide sideOfSum(int sum) { return sum > 10 ? VevIdoSide::Tai : VevIdoSide::Xiu; }
    /// "SIDE|[a b c]": the side is Xỉu only when the text before the bar is exactly the Xỉu key; the
    /// dice must be three whole numbers 1 to 6 between the brackets, split at single blanks.
    [[nodiscard]] static std::optional<VevIdoHistoryRecord> history(eng::JsonView record);
    /// The readable records of a history array, oldest first; the rest are skipped.
    [[nodiscard]] static std::vector<VevIdoHistoryRecord> historyList(eng::JsonView records);
    /// "NAME|MESSAGE|...": the text before the first bar and the text between the first and second
    /// bar. A record that is no text or has no bar is unreadable.
    [[nodiscard]] static std::optional<VevIdoChatLine> chat(eng::JsonView record);
    [[nodiscard]] static std::vector<VevIdoChatLine> chatList(eng::JsonView records);
    /// Three faces 1 to 6, or nothing.
    [[nodiscard]] static std::optional<std::array<int, 3>> dice(eng::JsonView faces);
    /// The match number of a match id: its third "_"-separated part, when it has one and it is not
    /// empty.
    [[nodiscard]] static std::optional<std::string> matchNumber(eng::JsonView matchId);
};

/// A Ror Ere match record (the data of both update pushes), read once. A field that is absent or
/// unreadable is empty here; the counts and totals are 0 when absent.
struct VevIdoMatch {
    std::string phase;
    std::int64_t remainingBetDuration = 0;
    std::optional<std::array<int, 3>> shakingResult;
    std::int64_t myEndMatchWinningMoney = 0;
    std::int64_t playersTai = 0, playersXiu = 0, moneyTai = 0, moneyXiu = 0;
    /// The player's own bets: looked up under the player's id first, else read from the flat shape.
    std::optional<std::int64_t> myBetTai, myBetXiu;
    /// The history array as it came (an array), for the views that read it whole.
    std::optional<eng::Json> history;
    std::optional<std::string> matchNumber;
    /// The chat records as they came.
    std::optional<eng::Json> chat;

    static constexpr std::string_view PHASE_BET = "PHASE_1_BET";
    static constexpr std::string_view PHASE_REFUND = "PHASE_2_REFUND";
    static constexpr std::string_view PHASE_RESULT = "PHASE_3_RESULT";

    [[nodiscard]] static VevIdoMatch read(eng::JsonView data, std::int64_t playerId);
};

} // namespace game
