/*
 * Draws a puff's size, turn and speeds once at random, then lets _manage shrink, slow, turn and
 * fade it step by step until its alpha is used up.
 */
#include "kit/effects/Dust.h"

#include "kit/utils/Maths.h"

namespace thornvale {

namespace {

double drawScale()
{
    const int sign = Maths::giveSign();
    return sign * (0.7 + Maths::rand(0.7));
}

} // namespace

void Dust::init()
{
    Mover::init();
    setAlpha(0.8);
    setRotation(Maths::rand(180));
    setScaleX(drawScale());
    setScaleY(drawScale());
    _speedX = -6 - Maths::rand(5);
    _speedY = -2 - Maths::rand(1.5);
    _speedRotation = 2 + Maths::rand(4);
}

void Dust::_manage()
{
    setScale(Maths::targetValue(scaleX(), 0, 0.02));
    // From 0.8, 14 steps leave an alpha of 0.03, and the 15th takes it below 0, which removes the
    // puff.
    setAlpha(alpha() - 0.055);
    _speedX = Maths::targetValue(_speedX, 0, 0.05);
    _speedY = Maths::targetValue(_speedY, 0, 0.1);
    moveBy(_speedX, _speedY);
    setRotation(rotation() + _speedRotation);
    if (alpha() <= 0)
        remove();
}

} // namespace thornvale
