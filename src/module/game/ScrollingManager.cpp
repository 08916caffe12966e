/*
 * Holds the speed of the world as a base, which can grow towards a maximum, plus a temporary
 * boost, and adds up the distance covered. start() chooses the figures for the mode, and separate
 * frame listeners then grow the base, accelerate it, wear the boost down or brake. pause() takes
 * the first three off and sets the base aside; flags in the shared record tell resume() which to
 * bring back. The two must be called in pairs, since a second pause() would save a base of 0.
 */
#include "module/game/ScrollingManager.h"

#include "kit/utils/Maths.h"
#include "module/game/Challenge.h"
#include "module/game/SequenceManager.h"
#include "module/game/Survival.h"
#include "module/interfaces/buttons/ButtonFastMode.h"
#include "module/system/Physics.h"

#include <algorithm>
#include <cmath>

namespace thornvale {

namespace {

constexpr double PIXELS_PER_METRE = 48;
constexpr double ACCELERATION = 0.25;
constexpr double SPEED_AFTER_DIVE = 0.8;
constexpr double SLOW_STOP_FRAMES = 35;

/// The speed changes after everything has moved, in an order that pausing does not disturb.
enum Priority { GROWTH = -10, ACCELERATE = -11, BOOST = -12, END = -13 };

struct Scrolling {
    double base = 0;
    double boost = 0;
    double boostStep = 0;
    double maximum = 0;
    double growth = 0;
    double target = 0;
    double distance = 0;
    // The base that pause() puts aside while base itself is 0.
    double savedBase = 0;
    bool boosting = false;
    bool accelerating = false;
    // Set by blockSpeedAt() and cleared only by a start() that is not continued; it keeps resume()
    // from switching growth on.
    bool blocked = false;
    bool growing = false;
};

Scrolling& state()
{
    static Scrolling scrolling;
    return scrolling;
}

double fastModeBonus(double bonus)
{
    return ButtonFastMode::enabled() ? bonus : 0;
}

} // namespace

void ScrollingManager::start(bool continued)
{
    Scrolling& s = state();
    const int zone = SequenceManager::zone();
    // A continued run does not go through stop(), so a slow ending still under way would go on
    // braking it.
    Frames::unlisten(&_manageEnd);
    if (!continued) {
        // The listeners have to be removed too, as wiping the record alone would leave them
        // registered.
        stop();
        s = {};
        s.maximum = MAX_SPEED_START + MAX_SPEED_PITCH * zone;
        s.growth = INCREASE_START + fastModeBonus(FAST_MODE_INC);
    }

    // The mode sets the speed afresh even after a continue, while the distance already covered
    // carries over.
    if (Challenge::running())
        configure(Challenge::speed(), Challenge::increase(), Challenge::maxSpeed());
    else if (Survival::running())
        configure(Survival::SPEED_START, Survival::INCREASE_START, Survival::MAX_SPEED_START);
    else if (SequenceManager::inTuto())
        configure(SPEED_TUTO, 0, s.maximum);
    else
        configure(SPEED_START + SPEED_START_PITCH * zone + fastModeBonus(FAST_MODE_START), s.growth,
                  s.maximum);
}

void ScrollingManager::configure(double start, double increase, double maxSpeed)
{
    if (maxSpeed == -1) {
        blockSpeedAt(start);
        return;
    }
    state().base = start;
    state().growth = increase;
    state().maximum = maxSpeed;
    _setGrowing(true);
}

void ScrollingManager::blockSpeedAt(double value)
{
    state().base = value;
    state().blocked = true;
    _setGrowing(false);
}

void ScrollingManager::accelerate(double speedTarget)
{
    state().target = speedTarget;
    state().accelerating = true;
    Frames::listen(&_manageAccelerate, ACCELERATE);
}

void ScrollingManager::startBoost(double value, double decrease)
{
    Scrolling& s = state();
    s.boosting = true;
    s.boostStep = decrease;
    // A new boost adds to what is left of the last one, and is cut so that base and boost together
    // do not exceed X_SPEED_MAX.
    s.boost = std::min(s.boost + value, Physics::X_SPEED_MAX - s.base);
    Frames::listen(&_manageBoost, BOOST);
}

void ScrollingManager::stopBoost()
{
    state().boost = 0;
    state().boosting = false;
    Frames::unlisten(&_manageBoost);
}

void ScrollingManager::update()
{
    Scrolling& s = state();
    s.growth += Survival::INCREASE_PITCH;
    s.maximum = Maths::increase(s.maximum, MAX_SPEED, Survival::MAX_SPEED_PITCH);
    // The base drops almost to a standstill and climbs back by 0.25 a frame, so reaching 7.8 from
    // 0.8 takes about 28 frames.
    s.base = SPEED_AFTER_DIVE;
    accelerate(Survival::speedStart() + fastModeBonus(FAST_MODE_START));
}

void ScrollingManager::pause()
{
    state().savedBase = state().base;
    state().base = 0;
    _setGrowing(false);
    Frames::unlisten(&_manageAccelerate);
    Frames::unlisten(&_manageBoost);
}

void ScrollingManager::resume()
{
    Scrolling& s = state();
    s.base = s.savedBase;
    if (s.accelerating)
        Frames::listen(&_manageAccelerate, ACCELERATE);
    if (s.boosting)
        Frames::listen(&_manageBoost, BOOST);
    _setGrowing(!s.blocked);
}

void ScrollingManager::endSlowly()
{
    stopBoost();
    _setGrowing(false);
    Frames::listen(&_manageEnd, END);
}

void ScrollingManager::stop()
{
    stopBoost();
    state().base = 0;
    state().accelerating = false;
    _setGrowing(false);
    Frames::unlisten(&_manageAccelerate);
    Frames::unlisten(&_manageEnd);
}

double ScrollingManager::speed()
{
    return state().base + state().boost;
}

void ScrollingManager::setSpeed(double base)
{
    state().base = base;
}

double ScrollingManager::speedRoot()
{
    return state().base;
}

double ScrollingManager::boostValue()
{
    return state().boost;
}

void ScrollingManager::setBoostValue(double value)
{
    state().boost = value;
}

int ScrollingManager::distance()
{
    return static_cast<int>(std::lround(state().distance));
}

double ScrollingManager::distanceDone()
{
    const bool survival = Survival::running();
    // Survival counts from the last dive: at distance 900, with that dive at 600 and a length of
    // 400, the result is 300 / 400 = 75 percent. A length of 0 counts as complete, which also
    // avoids dividing by it.
    const double run = state().distance - (survival ? Survival::prevDive() : 0);
    const int length = survival ? Survival::zoneLenght() : SequenceManager::zoneLenght();
    return length > 0 ? std::clamp(100 * run / length, 0.0, 100.0) : 100;
}

void ScrollingManager::_setGrowing(bool growing)
{
    state().growing = growing;
    if (growing)
        Frames::listen(&_manageSpeed, GROWTH);
    else
        Frames::unlisten(&_manageSpeed);
}

void ScrollingManager::_manageSpeed()
{
    Scrolling& s = state();
    // A speed of 12 adds 12 / 48 = 0.25 per frame. This listener is off at a blocked speed, in a
    // pause and during endSlowly(), so the distance stands still then.
    s.distance += speed() / PIXELS_PER_METRE;
    s.base = Maths::increase(s.base, s.maximum, s.growth);
}

void ScrollingManager::_manageAccelerate()
{
    Scrolling& s = state();
    // While the speed is growing, its maximum limits the target too, so that both listeners agree
    // on where the climb ends.
    const double goal = s.growing ? std::min(s.target, s.maximum) : s.target;
    s.base = Maths::increase(s.base, goal, ACCELERATION);
    if (s.base >= goal) {
        s.accelerating = false;
        Frames::unlisten(&_manageAccelerate);
    }
}

void ScrollingManager::_manageBoost()
{
    Scrolling& s = state();
    s.boost -= s.boostStep;
    // The test looks one step ahead so that the boost does not fall below zero. With a boost of 1
    // and a step of 0.4, the first frame leaves 0.6 and the second 0.2, where it ends because
    // another step would not fit.
    if (s.boost - s.boostStep < 0)
        stopBoost();
}

// Brakes with a negative boost and leaves the base alone, which keeps the steps equal. At a base
// of 7 and no boost, the speed falls by 0.2 a frame and reaches 0 after about 35 frames; stop()
// then clears both parts.
void ScrollingManager::_manageEnd()
{
    Scrolling& s = state();
    // Rounding must not leave a last step that runs the world backwards.
    if (speed() > 0 && s.base > 0)
        s.boost = std::max(s.boost - s.base / SLOW_STOP_FRAMES, -s.base);
    else
        stop();
}

} // namespace thornvale
