#pragma once

#include <functional>
#include <optional>
#include <string>

namespace art {

/// Looks up a parameter's value by name; nothing when the name is unknown.
using ParameterLookup = std::function<std::optional<std::string>(const std::string&)>;

/// Evaluates the arithmetic inside a recipe's braces: numbers, parameters, + - * /, parentheses and
/// the functions rnd (a repeatable value in [0, 1)), sin and cos (of degrees) and floor.
/// Throws std::invalid_argument naming an unknown parameter or a malformed expression.
double evaluate(const std::string& expression, const ParameterLookup& lookup);

/// Writes a number the short way SVG reads it: no trailing zeros, at most four decimals.
std::string formatNumber(double value);

} // namespace art
