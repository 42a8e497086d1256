/*
 * Checks the evaluator that computes numbers from expression text and the formatter that writes
 * numbers back as text. Parameter values come from a lookup function that the tests hand in with
 * each expression.
 */
#include "Expression.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

// Values are text, so "20" must be read as a number during evaluation and "red" makes arithmetic
// fail. An unknown name gives nullopt.
std::optional<std::string> parameters(const std::string& name) {
    static const std::map<std::string, std::string> values = {{"w", "20"}, {"h", "7.5"}, {"c", "red"}};
    auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

TEST(ExpressionTest, EvaluatesArithmeticOfParameters) {
    // With w=20 and h=7.5, (w+h)/5 is 27.5/5 = 5.5. The sine of 90 being 1 shows that angles are
    // in degrees.
    const std::pair<const char*, double> cases[] = {
        {"w/2-4", 6},   {"2+3*4", 14},    {"-(3)*2", -6},  {"w*-h", -150},  {"(w+h)/5", 5.5},
        {"sin(90)", 1}, {"cos(0)*w", 20}, {"floor(h)", 7}, {" w - 1 ", 19},
    };
    for (auto [text, value] : cases) EXPECT_DOUBLE_EQ(art::evaluate(text, parameters), value) << text;
}

TEST(ExpressionTest, RndRepeatsAndStaysBelowOne) {
    for (int i = 0; i < 50; ++i) {
        double value = art::evaluate("rnd(" + std::to_string(i) + ")", parameters);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 1);
        EXPECT_EQ(value, art::evaluate("rnd(" + std::to_string(i) + ")", parameters));
    }
    EXPECT_NE(art::evaluate("rnd(1)", parameters), art::evaluate("rnd(2)", parameters));
}

TEST(ExpressionTest, RefusesUnknownParametersAndMalformedText) {
    // An unknown name, a missing operand, two unbalanced parentheses, a value that is no number,
    // and a stray character.
    for (const char* text : {"missing*2", "2+", "(w", "w)", "c+1", "3 $ 4"})
        EXPECT_THROW(art::evaluate(text, parameters), std::invalid_argument) << text;
}

TEST(ExpressionTest, WritesNumbersTheShortWay) {
    EXPECT_EQ(art::formatNumber(2), "2");
    EXPECT_EQ(art::formatNumber(-2.5), "-2.5");
    EXPECT_EQ(art::formatNumber(1.0 / 3), "0.3333");
    // Four decimals round this to zero, which must lose its minus sign as well.
    EXPECT_EQ(art::formatNumber(-0.00001), "0");
}

} // namespace
