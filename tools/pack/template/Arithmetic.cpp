/*
 * Evaluates arithmetic by recursive descent, computing as it reads. Evaluate calls Sum, which
 * calls Product, which calls Factor, and brackets lead back to Sum; that nesting gives the
 * operators their precedence. All of them consume the shared `rest` from the front.
 */
#include "tools/pack/template/Arithmetic.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace pack {
namespace {

constexpr double degree = std::numbers::pi / 180;

/// Descends through the text. A mistake yields NaN, which spreads to the result.
struct Parser {
    std::string_view rest;

    bool Accept(std::string_view token)
    {
        // Blanks go even when the token is not found. That is how trailing blanks vanish before
        // Evaluate checks that nothing is left.
        while (rest.starts_with(' '))
            rest.remove_prefix(1);
        const bool found = rest.starts_with(token);
        rest.remove_prefix(found ? token.size() : 0);
        return found;
    }

    double Bracketed()
    {
        const double value = Sum();
        return Accept(")") ? value : NAN;
    }

    double Factor()
    {
        if (Accept("-"))
            return -Factor();
        if (Accept("("))
            return Bracketed();
        // The bracket is part of the token, so "floor (2)" with a blank is refused.
        if (Accept("floor("))
            return std::floor(Bracketed());
        if (Accept("abs("))
            return std::abs(Bracketed());
        if (Accept("sin("))
            return std::sin(Bracketed() * degree);
        if (Accept("cos("))
            return std::cos(Bracketed() * degree);
        double number = NAN;
        // On failure from_chars returns its start, so nothing is consumed and `number` stays NaN.
        rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), number).ptr - rest.data());
        return number;
    }

    double Product()
    {
        // The loop works from left to right: 8 / 4 / 2 is 1. fmod keeps the sign of its left side,
        // so -7 % 3 is -1.
        for (double value = Factor();;) {
            if (Accept("*"))
                value *= Factor();
            else if (Accept("/"))
                value /= Factor();
            else if (Accept("%"))
                value = std::fmod(value, Factor());
            else
                return value;
        }
    }

    double Sum()
    {
        for (double value = Product();;) {
            if (Accept("+"))
                value += Product();
            else if (Accept("-"))
                value -= Product();
            else
                return value;
        }
    }
};

} // namespace

std::optional<double> Evaluate(std::string_view text)
{
    Parser parser{text};
    const double value = parser.Sum();
    // Leftover text such as the ")" in "1)" is a mistake, and so is an infinite result such as
    // that of 1/0.
    return parser.rest.empty() && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace pack
