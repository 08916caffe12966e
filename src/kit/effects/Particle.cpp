/*
 * Moves a burst particle one step per unpaused frame until it has vanished, then removes it.
 * `init` draws a speed for each axis and sets the share that every frame takes off it. `_manage`
 * then shrinks or fades the particle, moves it, slows it, and lets `_fall` add gravity.
 */
#include "kit/effects/Particle.h"

#include "kit/utils/Service.h"
#include "platform/library/Library.h"

#include <algorithm>

namespace thornvale {

namespace {

/// What rounding may leave of a scale that has been counted down to 0.
constexpr double VANISHED = 1e-9;

double drawSpeed(double limit, int direction)
{
    // The drawn sign stands when the direction is 0; otherwise only the size is used and the
    // direction gives the sign.
    const double speed = (Maths::rand(2) - 1) * limit;
    return direction == 0 ? speed : direction * Maths::abs(speed);
}

} // namespace

void Particle::init(std::string_view graph, double speed, double durationF, bool rotative, bool byAlpha,
                    double gravityStr, double groundLimitY, int directionX, int directionY)
{
    Mover::init();
    mouseEnabled = false;
    mouseChildren = false;
    _graph = create(graph);
    addChild(_graph);
    _duration = std::max(1, Maths::floor(durationF));
    _rotative = rotative;
    _byAlpha = byAlpha;
    _gravityStr = gravityStr;
    _groundY = groundLimitY;

    const double limit = speed * (2 + Maths::rand(2)) / 3;
    _speedX = drawSpeed(limit, directionX);
    _speedY = drawSpeed(limit, directionY);
    // At speed 10 and a duration of 20, each frame takes off 0.5. `setScale` below divides by
    // `_duration` too, so the duration is set first and is at least 1.
    _pitchX = _speedX / _duration;
    _pitchY = _speedY / _duration;
    setScale(1);
}

void Particle::setScale(double scale)
{
    Node::setScale(scale);
    _scalePitch = scale / _duration;
}

void Particle::_manage()
{
    if (_byAlpha)
        setAlpha(alpha() - 1.0 / _duration);
    else
        Node::setScale(scaleX() - _scalePitch);

    moveBy(_speedX, _speedY);
    _speedX -= _pitchX;
    _speedY -= _pitchY;
    if (_gravityStr > 0)
        _fall();
    if (_rotative)
        _graph->setRotation(_graph->rotation() + _speedX * 10);

    if (scaleX() <= VANISHED || alpha() < 0)
        remove();
}

void Particle::_fall()
{
    _speedY += _gravityStr;
    // A ground of -1 means that there is none.
    if (_groundY == -1 || Service::y(*this) <= _groundY)
        return;
    _speedY = -_speedY / BOUNCE_COEF;
    if (_speedY <= _gravityStr)
        _speedY = 0;
}

} // namespace thornvale
