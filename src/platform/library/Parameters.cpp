/*
 * Turns attribute text into typed values, accepting a text only if the whole of it is a value.
 */
#include "platform/library/Parameters.h"

#include <charconv>
#include <cmath>

namespace thornvale {
namespace {

template <class Number>
bool parseNumber(std::string_view text, Number& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early is a failure, so "12px" is refused although from_chars reads the 12.
    return error == std::errc() && end == text.data() + text.size();
}

} // namespace

bool parseValue(std::string_view text, bool& value)
{
    value = text == "true";
    return value || text == "false";
}

bool parseValue(std::string_view text, int& value)
{
    return parseNumber(text, value);
}

bool parseValue(std::string_view text, double& value)
{
    // from_chars also reads "inf" and "nan", which are refused here.
    return parseNumber(text, value) && std::isfinite(value);
}

bool parseValue(std::string_view text, std::string& value)
{
    value = text;
    return true;
}

} // namespace thornvale
