/*
 * Evaluates an arithmetic expression in one pass over its text, computing values while parsing and
 * building no tree. Sum calls product, product calls unary and unary calls atom, so the deeper
 * call binds tighter, and atom goes back to sum for a parenthesised part. They share one position,
 * which moves past the text as it is used. Malformed text ends the evaluation with an exception.
 */
#include "Expression.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace art {

namespace {

constexpr double degrees = M_PI / 180;

class Evaluator {
public:
    Evaluator(const std::string& source, const ParameterLookup& find) : text(source), lookup(find) {}

    double run() {
        double value = sum();
        skipSpace();
        // Parsing stops at the first text that continues no operation, so in "2 3" the 3 is left
        // over and reported here.
        if (pos != text.size()) fail("unexpected '" + text.substr(pos) + "'");
        return value;
    }

private:
    // Held by reference, as is lookup, so both arguments must outlive the evaluator; evaluate()
    // builds and runs it within one statement.
    const std::string& text;
    const ParameterLookup& lookup;
    size_t pos = 0;

    [[noreturn]] void fail(const std::string& what) const { throw std::invalid_argument("in {" + text + "}: " + what); }
    // Returns '\0' at the end of the text, which matches no operator, so the loops in sum and
    // product end there.
    char peek() {
        skipSpace();
        return pos < text.size() ? text[pos] : '\0';
    }
    void skipSpace() {
        while (pos < text.size() && text[pos] == ' ') ++pos;
    }

    double sum() {
        double value = product();
        // Folding in a loop groups equal operators from the left: 8 - 3 - 2 is 5 - 2 = 3.
        for (char op = peek(); op == '+' || op == '-'; op = peek()) {
            ++pos;
            value = op == '+' ? value + product() : value - product();
        }
        return value;
    }

    double product() {
        double value = unary();
        for (char op = peek(); op == '*' || op == '/'; op = peek()) {
            ++pos;
            value = op == '*' ? value * unary() : value / unary();
        }
        return value;
    }

    double unary() {
        if (peek() == '-') {
            ++pos;
            return -unary();
        }
        return atom();
    }

    double atom() {
        char c = peek();
        if (c == '(') {
            ++pos;
            double value = sum();
            if (peek() != ')') fail("missing ')'");
            ++pos;
            return value;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return number();
        if (std::isalpha(static_cast<unsigned char>(c))) return word();
        fail(c ? std::string("unexpected '") + c + "'" : "unexpected end");
    }

    double number() {
        size_t used = 0;
        double value = std::stod(text.substr(pos), &used);
        pos += used;
        return value;
    }

    double word() {
        size_t start = pos;
        while (pos < text.size() && (std::isalnum(static_cast<unsigned char>(text[pos])) || text[pos] == '_')) ++pos;
        std::string name = text.substr(start, pos - start);
        // A function takes one atom as its argument, so sin 30 * 2 means (sin 30) * 2, and a
        // negative argument needs parentheses.
        if (name == "rnd") {
            double x = std::sin(atom() * 12.9898 + 1) * 43758.5453;
            return x - std::floor(x);
        }
        if (name == "sin") return std::sin(atom() * degrees);
        if (name == "cos") return std::cos(atom() * degrees);
        if (name == "floor") return std::floor(atom());
        std::optional<std::string> value = lookup(name);
        if (!value) throw std::invalid_argument("unknown parameter '" + name + "'");
        try {
            return std::stod(*value);
        } catch (const std::exception&) {
            fail("parameter '" + name + "' is not a number: '" + *value + "'");
        }
    }
};

} // namespace

double evaluate(const std::string& expression, const ParameterLookup& lookup) {
    return Evaluator(expression, lookup).run();
}

std::string formatNumber(double value) {
    // Values that round to zero leave early; -0.00003 would otherwise print as -0.0000 and be cut
    // down to -0.
    if (std::fabs(value) < 5e-5) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    std::string out = buffer;
    // The decimal point stops the erasing, so 100.0000 becomes "100." and then "100", while 2.5000
    // becomes "2.5".
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') out.pop_back();
    return out;
}

} // namespace art
