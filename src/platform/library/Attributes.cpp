/*
 * Turns an element's attributes into a list of names and expanded values, then hands them out as
 * typed values. The typed readers all end in `text`, which takes the entry out of the list, so an
 * attribute can be read once and `finish` finds those that nobody asked for. An absent attribute
 * gives an empty result, while one that is present but malformed throws an AssetFault at the
 * origin of the element laid on last.
 */
#include "platform/library/Attributes.h"

#include "platform/library/Parameters.h"

#include <charconv>
#include <cmath>

namespace thornvale {

Attributes::Attributes(const SourceNode& source, const Variables& variables)
{
    overlay(source, variables);
}

void Attributes::overlay(const SourceNode& source, const Variables& variables)
{
    _origin = source.origin();
    for (const pugi::xml_attribute attribute : source.node.attributes()) {
        // Dropping an entry of the same name first lets the later element win: x="1" overlaid by
        // x="5" leaves one entry, 5.
        text(attribute.name());
        _list.emplace_back(attribute.name(), expand(attribute.value(), variables, _origin));
    }
}

bool Attributes::has(std::string_view name) const
{
    return std::ranges::find(_list, name, &List::value_type::first) != _list.end();
}

std::optional<std::string> Attributes::text(std::string_view name)
{
    const auto found = std::ranges::find(_list, name, &List::value_type::first);
    if (found == _list.end())
        return std::nullopt;
    // The value has to be moved out before `erase` destroys the entry that holds it.
    std::string value = std::move(found->second);
    _list.erase(found);
    return value;
}

std::string Attributes::required(std::string_view name)
{
    if (std::optional<std::string> value = text(name))
        return std::move(*value);
    fail("the attribute \"" + std::string(name) + "\" is missing");
}

std::optional<double> Attributes::number(std::string_view name)
{
    const auto value = text(name);
    return value ? std::optional(toNumber(*value)) : std::nullopt;
}

std::optional<int> Attributes::integer(std::string_view name)
{
    const auto value = number(name);
    // Rounds down, so 2.7 gives 2 and -0.5 gives -1. The clamp comes before the cast because
    // converting a double outside the range of int is undefined.
    return value ? std::optional(static_cast<int>(std::clamp(std::floor(*value), -1e6, 1e6))) : std::nullopt;
}

std::optional<bool> Attributes::flag(std::string_view name)
{
    const auto written = text(name);
    bool value = false;
    if (written && !parseValue(*written, value))
        fail("\"" + *written + "\" is neither true nor false");
    return written ? std::optional(value) : std::nullopt;
}

std::optional<Color> Attributes::color(std::string_view name)
{
    const auto value = text(name);
    return value ? std::optional(toColor(*value)) : std::nullopt;
}

std::vector<double> Attributes::numbers(std::string_view name, std::size_t least, std::size_t most)
{
    std::vector<double> values;
    if (const auto written = text(name)) {
        for (const std::string_view word : words(*written))
            values.push_back(toNumber(word));
        // The count is checked only if the attribute is there, so callers can tell an absent one
        // by the empty list.
        if (values.size() < least || values.size() > most)
            fail("\"" + std::string(name) + "\" has the wrong count of numbers");
    }
    return values;
}

std::optional<Rect> Attributes::rect(std::string_view name)
{
    const std::vector<double> values = numbers(name, 4, 4);
    return values.empty() ? std::nullopt : std::optional(Rect{values[0], values[1], values[2], values[3]});
}

std::optional<Curve> Attributes::curve()
{
    const auto name = text("ease");
    if (!name)
        return std::nullopt;
    // These two are kinds of curve in themselves and carry no ease, so they are picked out before
    // `parseEase` sees the name.
    if (*name == "hold" || *name == "smooth")
        return Curve{*name == "hold" ? Curve::Kind::hold : Curve::Kind::smooth};
    const std::optional<Ease> ease = parseEase(*name);
    if (!ease)
        fail("unknown ease \"" + *name + "\"");
    return Curve{Curve::Kind::eased, *ease};
}

double Attributes::toNumber(std::string_view word) const
{
    double value = 0;
    if (!parseValue(word, value))
        fail("\"" + std::string(word) + "\" is not a number");
    return value;
}

Color Attributes::toColor(std::string_view word) const
{
    Color value = 0;
    const char* end = word.data() + word.size();
    // Takes # with three or six digits. The parse must reach the end of the word, so "#12g", where
    // it halts at the g, fails.
    if (!word.starts_with('#') || (word.size() != 4 && word.size() != 7) ||
        std::from_chars(word.data() + 1, end, value, 16).ptr != end)
        fail("\"" + std::string(word) + "\" is not a colour");
    // Three digits are spread to one per byte and then doubled by the factor 0x11: #f80 becomes
    // 0x0f0800 and then 0xff8800.
    return word.size() == 7 ? value : ((value & 0xf00) << 8 | (value & 0xf0) << 4 | (value & 0xf)) * 0x11;
}

void Attributes::finish() const
{
    if (!_list.empty())
        fail("unknown attribute \"" + _list.front().first + "\"");
}

} // namespace thornvale
