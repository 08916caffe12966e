#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace thornvale {

/// A JSON-like value: null, a Boolean, a number, a text, a list or a map. Copies are deep, and reading
/// never fails: what is absent reads as null, and what has another type reads as the fallback.
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool flag) : _data(flag) {}
    Value(double number) : _data(number) {}
    Value(std::integral auto number) : _data(static_cast<double>(number)) {}
    Value(std::string text) : _data(std::move(text)) {}
    Value(std::string_view text) : _data(std::string(text)) {}
    Value(const char* text) : _data(std::string(text)) {}
    Value(List list) : _data(std::move(list)) {}
    Value(Map map) : _data(std::move(map)) {}

    /// Nothing when `json` is not well-formed, or is nested absurdly deep.
    static std::optional<Value> parse(std::string_view json);
    /// One line of JSON. Whole numbers have no fraction; a number that is not finite is written as null.
    std::string toJson() const;

    bool isNull() const { return std::holds_alternative<std::monostate>(_data); }
    bool isBool() const { return std::holds_alternative<bool>(_data); }
    bool isNumber() const { return std::holds_alternative<double>(_data); }
    /// A whole number that an `int` can hold.
    bool isInt() const;
    bool isText() const { return std::holds_alternative<std::string>(_data); }
    bool isList() const { return std::holds_alternative<List>(_data); }
    bool isMap() const { return std::holds_alternative<Map>(_data); }

    bool asBool(bool fallback = false) const;
    double asNumber(double fallback = 0) const;
    /// The fallback unless `isInt`.
    int asInt(int fallback = 0) const;
    std::string asText(std::string_view fallback = {}) const;
    /// Empty unless `isList`.
    const List& asList() const;
    /// Empty unless `isMap`.
    const Map& asMap() const;

    const Value& operator[](std::string_view key) const;
    const Value& operator[](std::size_t index) const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, List, Map> _data;
};

} // namespace thornvale
