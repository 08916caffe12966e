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
/// A map of these keys, or of some of them: a key that it lacks is not a fault, one that it should not
/// hold is.
Shape fields(std::map<std::string, Shape> entries);
/// A map whose values are all of one shape.
Shape map(Shape entry);

} // namespace Shapes

} // namespace thornvale
