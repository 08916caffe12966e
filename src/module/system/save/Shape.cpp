/*
 * Builds predicates that tell whether a stored value has the layout a decoder expects. Simple
 * shapes test one value, and the others combine shapes they hold by copy, so a shape can outlive
 * the call that made it. The type is tested before the content is read.
 */
#include "module/system/save/Shape.h"

#include <algorithm>

namespace thornvale {

Shape Shapes::nothing()
{
    return &Value::isNull;
}

Shape Shapes::flag()
{
    return &Value::isBool;
}

Shape Shapes::text()
{
    return &Value::isText;
}

Shape Shapes::oneOf(std::vector<std::string> texts)
{
    return [texts = std::move(texts)](const Value& value) {
        return value.isText() && std::ranges::count(texts, value.asText()) > 0;
    };
}

// Both bounds are allowed, so equal bounds accept a single value.
Shape Shapes::integer(int min, int max)
{
    return [=](const Value& value) { return value.isInt() && value.asInt() >= min && value.asInt() <= max; };
}

// NaN fails both comparisons and is refused.
Shape Shapes::number(double min, double max)
{
    return [=](const Value& value) {
        return value.isNumber() && value.asNumber() >= min && value.asNumber() <= max;
    };
}

Shape Shapes::either(Shape first, Shape second)
{
    return [first = std::move(first), second = std::move(second)](const Value& value) {
        return first(value) || second(value);
    };
}

// The lists are compared in order and must have equal lengths: three shapes refuse a list of two
// entries or four.
Shape Shapes::record(std::vector<Shape> entries)
{
    return [entries = std::move(entries)](const Value& value) {
        const auto fits = [](const Shape& shape, const Value& entry) { return shape(entry); };
        return value.isList() && std::ranges::equal(entries, value.asList(), fits);
    };
}

Shape Shapes::list(std::size_t size, const Shape& entry)
{
    return record(std::vector(size, entry));
}

Shape Shapes::listFrom1(std::size_t size, const Shape& entry)
{
    // A size of 3 gives four shapes, the first accepting only null.
    std::vector entries(size + 1, entry);
    entries.front() = nothing();
    return record(std::move(entries));
}

// An unknown key refuses the whole map, but a missing one passes, as does an empty map; the load
// then keeps the model's initial entry.
Shape Shapes::fields(std::map<std::string, Shape> entries)
{
    return [entries = std::move(entries)](const Value& value) {
        const auto fits = [&entries](const auto& pair) {
            const auto entry = entries.find(pair.first);
            return entry != entries.end() && entry->second(pair.second);
        };
        return value.isMap() && std::ranges::all_of(value.asMap(), fits);
    };
}

// Keys are free here; only the entries are checked.
Shape Shapes::map(Shape entry)
{
    return [entry = std::move(entry)](const Value& value) {
        return value.isMap() &&
               std::ranges::all_of(value.asMap(), [&entry](const auto& pair) { return entry(pair.second); });
    };
}

} // namespace thornvale
