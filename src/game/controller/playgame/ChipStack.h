#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace game {

/// How a banker table lays an amount out in chips, free of drawing. A table has a few chip kinds,
/// each worth a whole multiple of the room's stake; an amount is split largest chip first, each
/// count cut to a whole number, and what is left below the smallest chip is not drawn. The chips
/// stand in columns of `kPerColumn`, each chip `kRise` above the one under it and each column
/// `kColumnStep` to the right, whatever the chips' kinds.
struct ChipStack {
    /// One chip: its kind (an index into the multiples) and where it lies from the stack's base.
    struct Chip {
        std::size_t kind;
        float x, y;
        bool operator==(const Chip&) const = default;
    };

    static constexpr int kPerColumn = 5;
    static constexpr float kColumnStep = 18, kRise = 4;

    /// The chips of `amount` at `stake` per unit, with `multiples` largest first. A stake of 0 or
    /// less, or an amount below one stake, gives no chips.
    static std::vector<Chip> split(double amount, double stake, std::span<const int> multiples);
};

} // namespace game
