/*
 * Provides stateless helpers for rounding, stepping, angles and chance. Angles go in and come out
 * as degrees and are converted only around the standard calls, and the random results all derive
 * from Random::next().
 */
#include "kit/utils/Maths.h"

#include "platform/core/Random.h"
#include "platform/display/Node.h"

#include <cmath>

namespace thornvale {

int Maths::getPercent(double total, double value)
{
    // Adding 0.5 before the floor rounds halves up: 1 of 8 is 12.5 and gives 13.
    return total == 0 ? 0 : static_cast<int>(std::floor(value * 100 / total + 0.5));
}

double Maths::targetValue(double value, double target, double step)
{
    if (value <= target - step)
        return value + step;
    if (value >= target + step)
        return value - step;
    // Less than a step away: from 9 towards 10 by 3 gives 10, not 12.
    return target;
}

double Maths::distance(Point a, Point b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

double Maths::angleBetween(Point a, Point b)
{
    const double angle = std::atan2(b.y - a.y, b.x - a.x) / RADIANS_PER_DEGREE;
    // atan2 gives -180 to 180, so -90 becomes 270.
    return angle < 0 ? angle + 360 : angle;
}

double Maths::slope(double dx, double dy)
{
    // Testing dy first keeps 0 / 0 out; a dx of 0 otherwise divides to an infinity, whose
    // arctangent is 90 or -90 degrees.
    return dy == 0 ? 0 : std::atan(dy / dx) / RADIANS_PER_DEGREE;
}

double Maths::getSpeedX(double angle, double speed)
{
    return speed * std::cos(angle * RADIANS_PER_DEGREE);
}

double Maths::getSpeedY(double angle, double speed)
{
    return speed * std::sin(angle * RADIANS_PER_DEGREE);
}

void Maths::moveWithAngle(Node& object, double speed, double angle)
{
    object.moveBy(getSpeedX(angle, speed), getSpeedY(angle, speed));
}

double Maths::rand(double n)
{
    return n * Random::next();
}

int Maths::randInt(double n)
{
    return static_cast<int>(std::floor(rand(n)));
}

int Maths::giveSign()
{
    return Random::next() < 0.5 ? -1 : 1;
}

} // namespace thornvale
