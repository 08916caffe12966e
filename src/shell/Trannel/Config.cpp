/*
 * Turns loosely typed values of the remote configuration into a switch, a bounded integer or an
 * optional text, with a fallback for values of the wrong kind.
 */
#include "shell/Trannel/Config.h"

#include "platform/store/Value.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace thornvale {
namespace {

double leadingInteger(const std::string& text)
{
    // The base is chosen here, because `strtoll` would take a leading 0 for octal.
    const std::size_t digits = std::min(text.find_first_not_of(" \t\n\v\f\r+-"), text.size());
    // For a text of nothing but blanks and signs the search gives npos; `min` turns it into the
    // size, where `substr` returns an empty prefix instead of throwing.
    const std::string prefix = text.substr(digits, 2);
    return static_cast<double>(
        std::strtoll(text.c_str(), nullptr, prefix == "0x" || prefix == "0X" ? 16 : 10));
}

} // namespace

bool Config::toSwitch(const Value& value)
{
    return value.asText() == "true";
}

int Config::toInteger(const Value& value)
{
    using Limits = std::numeric_limits<int>;
    const double number = value.isNumber() ? value.asNumber() : leadingInteger(value.asText());
    // Converting a double beyond int's range is undefined, so 3e9 is cut to 2147483647 before the
    // cast.
    return static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

std::optional<std::string> Config::toText(const Value& value)
{
    if (value.isNumber())
        return value.toJson();
    return value.isText() ? std::optional(value.asText()) : std::nullopt;
}

} // namespace thornvale
