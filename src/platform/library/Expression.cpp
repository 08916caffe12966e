/*
 * Replaces each pair of braces in an attribute's text with a variable or the result of a
 * calculation. `expand` finds the braces and first tries their content as the name of a variable;
 * otherwise an Evaluator works it out. That class has a method for each level of precedence, from
 * `_sum` through `_product` to `_factor`, and each takes what it understands off the front of
 * `_rest`. Problems are thrown as an AssetFault that quotes the whole expression.
 */
#include "platform/library/Expression.h"

#include "platform/library/Parameters.h"
#include "platform/library/SourceFile.h"

#include <charconv>
#include <cmath>

namespace thornvale {
namespace {

// A function that is not binary is still called with two arguments; the second is 0 and ignored.
struct Function {
    std::string_view name;
    bool binary;
    double (*apply)(double, double);
};

// Angles are in degrees, so sin(30) is 0.5.
constexpr Function FUNCTIONS[] = {
    {"sin", false, [](double a, double) { return std::sin(a * RADIANS_PER_DEGREE); }},
    {"cos", false, [](double a, double) { return std::cos(a * RADIANS_PER_DEGREE); }},
    {"abs", false, [](double a, double) { return std::abs(a); }},
    {"floor", false, [](double a, double) { return std::floor(a); }},
    {"min", true, [](double a, double b) { return std::min(a, b); }},
    {"max", true, [](double a, double b) { return std::max(a, b); }},
};

/// Evaluates one expression by recursive descent.
class Evaluator {
public:
    // Keeps views and references only, so the text, variables and origin must outlive the
    // evaluator.
    Evaluator(std::string_view text, const Variables& variables, const Origin& origin)
        : _text(text), _rest(text), _variables(variables), _origin(origin)
    {
    }

    double evaluate()
    {
        const double value = _sum();
        // Text left over, as in "1 2", is an error, and so is a result that is not finite, as from
        // 1/0.
        if (!_rest.empty() || !std::isfinite(value))
            _fail("cannot work out");
        return value;
    }

private:
    double _sum()
    {
        // Looping rather than recursing groups from the left: 10 - 4 - 3 is 3, not 9.
        for (double value = _product();;) {
            if (_accept('+'))
                value += _product();
            else if (_accept('-'))
                value -= _product();
            else
                return value;
        }
    }

    double _product()
    {
        // The remainder takes the sign of its left side, so -7 % 3 is -1.
        for (double value = _factor();;) {
            if (_accept('*'))
                value *= _factor();
            else if (_accept('/'))
                value /= _factor();
            else if (_accept('%'))
                value = std::fmod(value, _factor());
            else
                return value;
        }
    }

    double _factor()
    {
        // `_accept` skips spaces even when the sign is not there, so the checks below start at a
        // visible character; `from_chars` would not skip them.
        if (_accept('-'))
            return -_factor();
        if (_accept('('))
            return _sumBefore(')');
        // Has to come before `from_chars`, which would read the start of a name such as "info" as
        // infinity.
        if (!_rest.empty() && std::isalpha(static_cast<unsigned char>(_rest.front())))
            return _named();
        double value = 0;
        const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), value);
        if (error != std::errc())
            _fail("a number is missing in");
        _rest.remove_prefix(end - _rest.data());
        return value;
    }

    double _named()
    {
        const auto end = std::ranges::find_if_not(_rest, [](unsigned char c) { return std::isalnum(c); });
        const std::string_view name(_rest.begin(), end);
        _rest.remove_prefix(name.size());

        for (const Function& function : FUNCTIONS) {
            // A function's name counts only with a parenthesis after it, so a variable may be
            // called "min" too.
            if (function.name == name && _accept('(')) {
                // Read in a statement of its own because both arguments consume `_rest`: in max(2,
                // 5) the 2 must be taken up to the comma before the 5.
                const double first = _sumBefore(function.binary ? ',' : ')');
                return function.apply(first, function.binary ? _sumBefore(')') : 0);
            }
        }
        double value = 0;
        const auto variable = _variables.find(name);
        // Inside a calculation a variable must hold a number, whereas one alone in its braces may
        // hold any text.
        if (variable == _variables.end() || !parseValue(variable->second, value))
            _fail("\"" + std::string(name) + "\" is not a known number in");
        return value;
    }

    double _sumBefore(char closing)
    {
        const double value = _sum();
        if (!_accept(closing))
            _fail(std::string("'") + closing + "' is missing in");
        return value;
    }

    bool _accept(char sign)
    {
        while (_rest.starts_with(' '))
            _rest.remove_prefix(1);
        const bool found = _rest.starts_with(sign);
        _rest.remove_prefix(found ? 1 : 0);
        return found;
    }

    [[noreturn]] void _fail(const std::string& problem) const
    {
        throw AssetFault(_origin, problem + " {" + std::string(_text) + "}");
    }

    std::string_view _text;
    std::string_view _rest;
    const Variables& _variables;
    const Origin& _origin;
};

} // namespace

std::string expand(std::string_view text, const Variables& variables, const Origin& origin)
{
    std::string result;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        const std::size_t close = text.find('}', open);
        if (close == text.npos)
            throw AssetFault(origin, "'}' is missing");
        result += text.substr(0, open);
        const std::string_view expression = text.substr(open + 1, close - open - 1);
        // The content must match exactly, spaces included. This also reaches names with signs in
        // them, such as "my-size", which the evaluator would split.
        if (const auto variable = variables.find(expression); variable != variables.end()) {
            result += variable->second;
        } else {
            // Adding zero turns a negative zero into a plain one.
            const double value = Evaluator(expression, variables, origin).evaluate() + 0.0;
            char digits[32];
            // Twelve significant digits hide rounding noise, so 0.1+0.2 is written as 0.3, and
            // they fit the buffer with sign and exponent.
            result.append(digits,
                          std::to_chars(digits, std::end(digits), value, std::chars_format::general, 12).ptr);
        }
        // Goes on behind the closing brace, so braces within an inserted value are not expanded
        // again.
        text.remove_prefix(close + 1);
    }
    return result += text;
}

} // namespace thornvale
