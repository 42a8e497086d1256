#include "game/view/effect/ExtendedTransisions.h"

#include "engine/core/Context.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {
/// Height of the bump that carries the reel past its place before it settles.
constexpr double kBounce = 0.5;
} // namespace

double ExtendedTransisions::wheelInOutBouncePlain(double t) {
    if (t >= 1) return 1;
    const double s = std::sin(std::numbers::pi * t);
    return 2 * t - t * t + kBounce * s * s * std::pow(t, 6);
}

void ExtendedTransisions::RegisterDefaults() {
    eng::Context::current().easings().add("WheelInOutBouncePlain", &ExtendedTransisions::wheelInOutBouncePlain);
}

} // namespace game
