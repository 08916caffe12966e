/*
 * Parses a JSON text, changes it in one to four random places and writes it out again. One time in
 * eight the written text is damaged as well, by cutting it short or flipping a bit. The generator
 * is the only state, so a result depends on the seed and on all the draws before it.
 */
#pragma once

#include "platform/store/Value.h"

#include <iterator>
#include <random>
#include <string>

namespace thornvale {

/// Damages JSON texts at random, the same way for the same seed. Most of the damage is small and leaves the
/// text well-formed, so that it gets past the parser and often past the checks too.
class Mutator {
public:
    explicit Mutator(unsigned seed) : _random(seed) {}

    // The limit must not be 0, as it is a divisor.
    std::size_t below(std::size_t limit) { return _random() % limit; }

    std::string mutate(const std::string& json)
    {
        // The text has to be valid JSON, since there is no fallback for a failed parse.
        Value value = Value::parse(json).value();
        for (std::size_t changes = 1 + below(4); changes > 0; --changes)
            value = _changeInside(value);

        std::string text = value.toJson();
        switch (below(16)) {
        case 0: text.resize(below(text.size())); break;
        case 1: text[below(text.size())] ^= static_cast<char>(1 << below(8)); break;
        default: break;
        }
        return text;
    }

private:
    // Returns a copy with one change, found by following one random entry at each level. An empty
    // list or map has no entry to follow and is treated like a plain value.
    Value _changeInside(const Value& value)
    {
        if (!value.asList().empty()) {
            Value::List list = value.asList();
            const auto entry = list.begin() + below(list.size());
            _change(list, entry, *entry);
            return list;
        }
        if (!value.asMap().empty()) {
            Value::Map map = value.asMap();
            const auto entry = std::next(map.begin(), below(map.size()));
            _change(map, entry, entry->second);
            return map;
        }
        return _ofSameType(value);
    }

    template <class Table>
    void _change(Table& table, typename Table::iterator entry, Value& held)
    {
        // Of twelve draws, one removes the entry, one puts in a value of any type, and ten go
        // deeper. The erase must be the last step of its case, because `held` lies inside the
        // entry.
        switch (below(12)) {
        case 0: table.erase(entry); break;
        case 1: held = _oneOf({nullptr, true, 3, "3", Value::List{1}, Value::Map{}}); break;
        default: held = _changeInside(held);
        }
    }

    Value _ofSameType(const Value& value)
    {
        if (value.isNumber())
            return _oneOf({0, 1, 2, 3, 4, 5, 10, 255, -1, 2.5, 1e8, 1e9, -3e9, 1e300});
        if (value.isText())
            return _oneOf(
                {"", "default", "luxe", "true", "fr", "0x7FFFFFFFF", "\xFF\r%s", std::string(5000, 'W')});
        return !value.asBool();
    }

    Value _oneOf(const Value::List& values) { return values[below(values.size())]; }

    std::mt19937 _random;
};

} // namespace thornvale
