#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace eng {

/// Maps progress 0..1 to eased progress; 0 and 1 map to themselves.
using Easing = std::function<double(double)>;

/// Easings by name. Holds the standard ones ("linear", "easeIn", "easeOut", "easeInOut",
/// "easeOutBack", "easeInBack", "easeOutBounce", "easeOutElastic", ...) and any that are registered.
class Easings {
public:
    Easings();
    void add(std::string name, Easing easing);
    /// The named easing, or quadratic ease-out for an unknown name.
    [[nodiscard]] const Easing& get(std::string_view name) const;
    [[nodiscard]] bool has(std::string_view name) const;

    static double linear(double t) { return t; }
    /// The default of every tween.
    static double easeOut(double t) { return t * (2 - t); }

private:
    std::unordered_map<std::string, Easing> table_;
    Easing fallback_;
};

} // namespace eng
