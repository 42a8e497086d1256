/*
 * Builds the table of named curves from a few ease-in shapes and finds them by name. The out and
 * in-out forms are mostly derived by mirroring, so a change to an ease-in shape also changes the
 * forms made from it.
 */
#include "engine/core/Easing.h"

#include <cmath>
#include <numbers>

namespace eng {

namespace {

// Four parabolas of the same steepness, each moved along by the subtraction and lifted by its
// constant. For t = 0.5 the second applies: t becomes about -0.045, and 0.0156 + 0.75 gives
// 0.7656.
double bounceOut(double t) {
    constexpr double s = 7.5625, p = 2.75;
    if (t < 1 / p) return s * t * t;
    if (t < 2 / p) return t -= 1.5 / p, s * t * t + 0.75;
    if (t < 2.5 / p) return t -= 2.25 / p, s * t * t + 0.9375;
    return t -= 2.625 / p, s * t * t + 0.984375;
}

double elasticOut(double t) {
    // The ends are returned exactly: at t = 1 the formula would give about 1.0005, not 1.
    if (t <= 0 || t >= 1) return t;
    return std::pow(2, -10 * t) * std::sin((t - 0.075) * (2 * std::numbers::pi) / 0.3) + 1;
}

constexpr double kBack = 1.70158;

/// Builds in-out from in: the first half eases in, the second out.
Easing inOut(Easing in) {
    // With t * t as `in`, 0.25 gives 0.125 and 0.75 gives 0.875; both halves meet at 0.5.
    return [in](double t) { return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}
Easing outOf(Easing in) {
    return [in](double t) { return 1 - in(1 - t); };
}

} // namespace

Easings::Easings() : fallback_(&Easings::easeOut) {
    Easing quadIn = [](double t) { return t * t; };
    Easing cubicIn = [](double t) { return t * t * t; };
    // Negative at first, so the value pulls back below its start: t = 0.5 gives about -0.088.
    Easing backIn = [](double t) { return t * t * ((kBack + 1) * t - kBack); };
    Easing bounceIn = [](double t) { return 1 - bounceOut(1 - t); };
    Easing elasticIn = [](double t) { return 1 - elasticOut(1 - t); };
    Easing sineIn = [](double t) { return 1 - std::cos(t * std::numbers::pi / 2); };
    table_ = {
        {"linear", &Easings::linear},
        {"easeIn", quadIn},
        {"easeOut", &Easings::easeOut},
        {"easeInOut", inOut(quadIn)},
        {"easeOutIn",
         [quadIn](double t) { return t < 0.5 ? (1 - quadIn(1 - 2 * t)) / 2 : 0.5 + quadIn(2 * t - 1) / 2; }},
        {"easeInCubic", cubicIn},
        {"easeOutCubic", outOf(cubicIn)},
        {"easeInOutCubic", inOut(cubicIn)},
        {"easeInSine", sineIn},
        {"easeOutSine", outOf(sineIn)},
        {"easeInOutSine", inOut(sineIn)},
        {"easeInBack", backIn},
        {"easeOutBack", outOf(backIn)},
        {"easeInOutBack", inOut(backIn)},
        {"easeInBounce", bounceIn},
        {"easeOutBounce", &bounceOut},
        {"easeInOutBounce", inOut(bounceIn)},
        {"easeInElastic", elasticIn},
        {"easeOutElastic", &elasticOut},
        {"easeInOutElastic", inOut(elasticIn)},
    };
}

// A name already in the table, a standard one included, gets the new curve.
void Easings::add(std::string name, Easing easing) { table_[std::move(name)] = std::move(easing); }

// The reference is to an entry of table_ or to fallback_, so it must not outlive this object.
const Easing& Easings::get(std::string_view name) const {
    auto it = table_.find(std::string(name));
    return it == table_.end() ? fallback_ : it->second;
}

bool Easings::has(std::string_view name) const { return table_.contains(std::string(name)); }

} // namespace eng
