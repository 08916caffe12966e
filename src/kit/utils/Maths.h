#pragma once

#include "platform/core/Geometry.h"

#include <type_traits>

namespace thornvale {

class Node;

/// Small numeric operations. Angles are degrees, clockwise from the +x axis.
class Maths {
public:
    static constexpr double abs(double value) { return value < 0 ? -value : value; }
    /// Drops the fraction, towards zero.
    static constexpr int floor(double value) { return static_cast<int>(value); }
    static constexpr bool isEven(int n) { return n % 2 == 0; }
    /// Rounded; 0 for a total of 0.
    static int getPercent(double total, double value);

    template <class A, class B, class C, class T = std::common_type_t<A, B, C>>
    static constexpr T limit(A value, B min, C max)
    {
        return value > max ? T(max) : value < min ? T(min) : T(value);
    }
    /// One step up, never beyond `max`; a value above it comes back as `max`.
    static constexpr double increase(double value, double max, double step)
    {
        return value <= max - step ? value + step : max;
    }
    /// One step towards the target, landing exactly on it.
    static double targetValue(double value, double target, double step);

    static double distance(Point a, Point b);
    /// The direction from `a` to `b`, from 0 up to 360.
    static double angleBetween(Point a, Point b);
    /// The incline of a velocity, from -90 to 90, whichever way it points.
    static double slope(double dx, double dy);
    static double getSpeedX(double angle, double speed);
    static double getSpeedY(double angle, double speed);
    static void moveWithAngle(Node& object, double speed, double angle);

    /// A real from 0 up to, not including, `n`.
    static double rand(double n);
    /// A whole number from 0 to `n` - 1; 0 for 0.
    static int randInt(double n);
    /// -1 or 1.
    static int giveSign();
};

} // namespace thornvale
