/*
 * Moves a mote by letting its speed and heading chase two random targets, which two timers redraw
 * from time to time. On each frame it steps forward, closes part of both gaps and is held within
 * its area. The timers and the frame handler start with the added event and stop with the removed
 * one.
 */
#include "kit/effects/LightParticle.h"

#include "kit/utils/Delay.h"
#include "kit/utils/Maths.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"

namespace thornvale {

namespace {

constexpr int MARGIN = 10;
/// Each frame, speed and heading close the gap to their targets by one part in this many.
constexpr double INERTIA = 15;

} // namespace

void LightParticle::init(std::string_view graph, double speedBase, double speedRand, double intensity,
                         int xMin, int xMax, int yMin, int yMax)
{
    PauseObject::init();
    addChild(create(graph));
    _speedBase = speedBase;
    _speedRand = speedRand;
    // A bound of -1 is a marker, so an area cannot begin or end at exactly -1. Left at that, x
    // runs from -10 to 10 past the stage's width.
    _xMin = xMin == -1 ? -MARGIN : xMin;
    _xMax = xMax == -1 ? Stage::WIDTH + MARGIN : xMax;
    _yMin = yMin == -1 ? -MARGIN : yMin;
    _yMax = yMax == -1 ? Stage::HEIGHT + MARGIN : yMax;

    setX(_xMin + Maths::rand(_xMax - _xMin));
    setY(_yMin + Maths::rand(_yMax - _yMin));
    setAlpha(0.05 + Maths::rand(intensity));
    setScale(0.2 + Maths::rand(1.25));
    // The first targets are drawn here, so the mote need not wait for its timers; its speed itself
    // starts at 0 and eases up.
    _drawSpeed();
    _drawAngle();

    _delaySpeed = make<Delay>(5, 1, 60, 0, callback(&LightParticle::_drawSpeed));
    _delayAngle = make<Delay>(5, 1, 60, 0, callback(&LightParticle::_drawAngle));
    listen(Event::ADDED, {this, &LightParticle::_enterDisplay});
    listen(Event::REMOVED, {this, &LightParticle::_leaveDisplay});
}

void LightParticle::_enterDisplay()
{
    _delaySpeed->start();
    _delayAngle->start();
    onFrame(&LightParticle::_manage);
}

void LightParticle::_leaveDisplay()
{
    _delaySpeed->stop();
    _delayAngle->stop();
    offFrame(&LightParticle::_manage);
}

void LightParticle::_manage()
{
    Maths::moveWithAngle(*this, _speed, rotation());
    // From a rotation of 0 toward 150 the first frame turns it by 10 and the next by 140 / 15,
    // about 9.3, so a turn starts quickly and settles slowly.
    setRotation(rotation() + (_nextAngle - rotation()) / INERTIA);
    _speed += (_nextSpeed - _speed) / INERTIA;
    // A mote that reaches a border is held there, and can slide along it until its heading leads
    // back inside.
    setPosition(Maths::limit(x(), _xMin, _xMax), Maths::limit(y(), _yMin, _yMax));
}

void LightParticle::_drawSpeed()
{
    _nextSpeed = _speedBase + Maths::rand(_speedRand);
}

void LightParticle::_drawAngle()
{
    // The gap to this angle is not cut down to the shorter way round, so a mote may swing through
    // more than half a turn.
    _nextAngle = Maths::rand(720) - 360;
}

} // namespace thornvale
