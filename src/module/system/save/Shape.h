#pragma once

#include "platform/store/Value.h"

#include <functional>
#include <vector>

namespace thornvale {

/// A test of a stored value's type and range. Shapes nest like the values that they describe.
using Shape = std::function<bool(const Value&)>;

namespace Shapes {

Shape nothing();
Shape flag();
Shape text();
Shape oneOf(std::vector<std::string> texts);
Shape integer(int min, int max);
Shape number(double min, double max);
Shape either(Shape first, Shape second);
/// A list of exactly these entries.
Shape record(std::vector<Shape> entries);
Shape list(std::size_t size, const Shape& entry);
/// A list whose `size` entries count from 1, after an empty entry 0.
Shape listFrom1(std::size_t size, const Shape& entry);
/// A map of exactly these keys.
Shape fields(std::map<std::string, Shape> entries);
/// A map that holds at least the `required` keys, with values all of one shape.
Shape map(Shape entry, std::vector<std::string> required = {});

} // namespace Shapes

} // namespace thornvale
