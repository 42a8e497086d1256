#pragma once

#include "engine/display/Image.h"
#include "game/view/BaseScreen.h"

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The layer of a banker table on which chips fly: one chip from a player into a door, a stack
/// from a door back to a player, a stack that stands on a door. The table places the layer at its
/// own origin, above the doors and the seats, so that points given here are table points. A chip
/// kind is a multiple of the room's stake with its picture; an amount is laid out in chips as
/// `ChipStack` says. What flew in or stands stays until `clear`; a stack that flies back removes
/// itself when it arrives. Every movement takes `kFlight`.
class ChipLayer : public BaseScreen {
public:
    struct ChipKind {
        int multiple;
        std::string picture;
    };

    /// `kinds` largest first; `logPrefix` starts the diagnostic line of every chip that flies in.
    ChipLayer(std::vector<ChipKind> kinds, std::string logPrefix);

    /// The stake that the chips are multiples of.
    void setStake(double stake) { stake_ = stake; }
    [[nodiscard]] double stake() const { return stake_; }
    /// The picture of the chip worth exactly `amount`, or the smallest chip's.
    [[nodiscard]] std::string_view pictureOf(double amount) const;
    /// The kind whose chip is worth exactly `amount`, or none (-1).
    [[nodiscard]] int kindOf(double amount) const;

    /// One chip of picture `nameMoney` flies from `from` to `to` and stays there.
    void begin(std::string_view nameMoney, eng::Point from, eng::Point to);
    /// A stack worth `money` flies from `from` to `to` and is removed when it arrives.
    void moneyBack(double money, eng::Point from, eng::Point to);
    /// A stack worth `money` stands at once with its base at `at`.
    void moneyReBuild(double money, eng::Point at);
    /// Removes every chip at once.
    void clear() { removeChildren(); }

    static constexpr double kFlight = .25;

private:
    /// A new group holding the chips of `money`, its base at (0, 0).
    [[nodiscard]] eng::Ref<eng::Node> stackOf(double money) const;

    std::vector<ChipKind> kinds_;
    std::vector<int> multiples_;
    std::string logPrefix_;
    double stake_ = 0;
};

} // namespace game
