/*
 * Converts values to and from JSON text by way of the library's own tree: `parse` hands that tree
 * to `decode`, and `toJson` builds one with `encode`, both recursive. The readers never throw on a
 * wrong type or a missing entry; those that return references fall back on static empty objects,
 * so lookups can be chained.
 */
#include "platform/store/Value.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

namespace thornvale {
namespace {

using Json = nlohmann::json;

/// Values are copied and destroyed recursively, so the depth of outside input has to be bounded.
constexpr int MAX_DEPTH = 64;
constexpr double LARGEST_EXACT_INTEGER = 0x1p53;

const Value& nullValue()
{
    static const Value value;
    return value;
}

std::optional<Value> decode(const Json& json, int depth)
{
    if (json.is_boolean())
        return Value(json.get<bool>());
    if (json.is_number())
        return Value(json.get<double>());
    if (json.is_string())
        return Value(json.get<std::string>());
    if (json.is_null())
        return Value();
    // Checked after the scalars, so they may sit one level deeper: 64 nested lists pass, and a
    // 65th makes the whole text fail, not just that branch.
    if (depth == MAX_DEPTH)
        return std::nullopt;

    Value::List list;
    Value::Map map;
    for (const auto& item : json.items()) {
        std::optional<Value> child = decode(item.value(), depth + 1);
        if (!child)
            return std::nullopt;
        if (json.is_array())
            list.push_back(std::move(*child));
        else
            map.emplace(item.key(), std::move(*child));
    }
    return json.is_array() ? Value(std::move(list)) : Value(std::move(map));
}

Json encode(const Value& value)
{
    if (value.isBool())
        return value.asBool();
    if (value.isText())
        return value.asText();
    if (value.isNumber()) {
        const double number = value.asNumber();
        // Up to 2^53 a double holds whole numbers exactly, so 3.0 is written as 3. The bound also
        // keeps the cast in range; infinities and NaN fail the test and stay doubles, which `dump`
        // writes as null.
        const bool whole = std::abs(number) <= LARGEST_EXACT_INTEGER && number == std::trunc(number);
        return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
    }
    if (value.isNull())
        return nullptr;

    // Starting from an explicit array or object makes an empty one come out as `[]` or `{}`, not
    // null. Of the two loops below, the one for the other type runs over an empty container.
    Json json = value.isList() ? Json::array() : Json::object();
    for (const Value& item : value.asList())
        json.push_back(encode(item));
    for (const auto& [key, item] : value.asMap())
        json[key] = encode(item);
    return json;
}

} // namespace

std::optional<Value> Value::parse(std::string_view json)
{
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    const Json parsed = Json::parse(json, nullptr, false);
    return parsed.is_discarded() ? std::nullopt : decode(parsed, 0);
}

std::string Value::toJson() const
{
    // Invalid UTF-8 in a text is replaced instead of throwing, so such a text does not read back
    // the same.
    return encode(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Value::isInt() const
{
    const double* number = std::get_if<double>(&_data);
    // NaN fails the first comparison, and infinity passes it but fails the range.
    return number && *number == std::trunc(*number) && *number >= std::numeric_limits<int>::min() &&
           *number <= std::numeric_limits<int>::max();
}

bool Value::asBool(bool fallback) const
{
    return isBool() ? std::get<bool>(_data) : fallback;
}

double Value::asNumber(double fallback) const
{
    return isNumber() ? std::get<double>(_data) : fallback;
}

int Value::asInt(int fallback) const
{
    // Nothing is rounded or clamped: 2.5 and 2147483648 both give the fallback.
    return isInt() ? static_cast<int>(asNumber()) : fallback;
}

std::string Value::asText(std::string_view fallback) const
{
    return isText() ? std::get<std::string>(_data) : std::string(fallback);
}

const Value::List& Value::asList() const
{
    static const List empty;
    return isList() ? std::get<List>(_data) : empty;
}

const Value::Map& Value::asMap() const
{
    static const Map empty;
    return isMap() ? std::get<Map>(_data) : empty;
}

const Value& Value::operator[](std::string_view key) const
{
    const auto found = asMap().find(key);
    return found == asMap().end() ? nullValue() : found->second;
}

const Value& Value::operator[](std::size_t index) const
{
    return index < asList().size() ? asList()[index] : nullValue();
}

bool Value::operator==(const Value& other) const
{
    return _data == other._data;
}

} // namespace thornvale
