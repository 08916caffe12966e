/*
 * Carries a character through knockback and recovery, and keeps the labels of its skin.
 * startMove() stores a strength for each axis and adds a frame handler, which takes itself off
 * when its axis is done. A recovery joins a delay to a blinking tween, and _endRecover() ends the
 * blinking.
 */
#include "module/characters/Character.h"

#include "kit/utils/Delay.h"
#include "kit/utils/Maths.h"
#include "kit/utils/TweenPause.h"
#include "module/system/Physics.h"

namespace thornvale {

namespace {

constexpr double IMPACT_DECAY = 0.7;
constexpr double IMPACT_GRAVITY = Physics::GRAVITY / 1.2;
constexpr double RECOVERY_F = 45;

} // namespace

void Character::init()
{
    ComplexAnimation::init();
    // Taken from the y at this moment; a subclass that moves the character afterwards has to set
    // it again.
    _relativeGround = y();
    _recoverDelay = make<Delay>(RECOVERY_F, 1, 0, 1, callback(&Character::_endRecover));
    listen(Event::REMOVED, {this, &Character::_leaveDisplay});
}

std::string_view Character::skinOf(const std::string& key) const
{
    const auto entry = SKIN.find(key);
    // The view points into the text stored in SKIN, so it must not be kept past a change to that
    // entry.
    return entry == SKIN.end() ? std::string_view() : entry->second;
}

void Character::_wear(std::string_view label, std::initializer_list<const char*> keys)
{
    for (const char* key : keys)
        SKIN[key] = label;
}

bool Character::_labelBegins(std::string_view prefix) const
{
    return currentMove().currentLabel().starts_with(prefix);
}

void Character::startMove(double strengthX, double strengthY)
{
    _impactX = strengthX;
    _impactY = strengthY;
    if (strengthX != 0)
        onFrame(&Character::_manageImpactX);
    if (strengthY != 0)
        onFrame(&Character::_manageImpactY);
}

void Character::_manageImpactX()
{
    moveBy(_impactX, 0);
    if (_impactX == 0)
        offFrame(&Character::_manageImpactX);
    else
        _impactX = Maths::targetValue(_impactX, 0, IMPACT_DECAY);
}

void Character::_manageImpactY()
{
    moveBy(0, _impactY);
    // Upwards is a smaller y. With the ground at 475, a strength of -10 gives 465 and the flight
    // goes on; a strength of 10 gives 485, which is set back to 475 and ends at once.
    if (y() < _relativeGround) {
        _impactY = Maths::increase(_impactY, Physics::Y_SPEED_MAX, IMPACT_GRAVITY);
        return;
    }
    setY(_relativeGround);
    _impactY = 0;
    offFrame(&Character::_manageImpactY);
}

void Character::_recover()
{
    // Ends a blinking still under way, so that its tween is stopped before the reference is
    // replaced.
    _endRecover();
    setAlpha(0.2);
    _recoverTween = make<TweenPause>(tween(*this, frames(5)).to(Prop::alpha, 1).repeat(20, true));
    _recoverDelay->start();
}

bool Character::_recovering() const
{
    return _recoverDelay->enabled();
}

void Character::_endRecover()
{
    if (!_recoverTween)
        return;
    _recoverTween->stop();
    _recoverTween = nullptr;
    setAlpha(1);
}

void Character::_die()
{
    // Zero does not take the handlers off. The horizontal one leaves on its next frame, while a
    // vertical one still above the ground goes on and lets the body fall.
    _impactX = 0;
    _impactY = 0;
    _dead = true;
}

void Character::_destroy()
{
    _removeListeners();
    remove();
}

void Character::_removeListeners()
{
    // The delay's callback would normally do this, but the delay is stopped here, so the blinking
    // is ended by hand.
    _endRecover();
    _recoverDelay->stop();
}

void Character::_leaveDisplay()
{
    _removeListeners();
    offFrame(&Character::_manageImpactX);
    offFrame(&Character::_manageImpactY);
    unlisten(Event::REMOVED, {this, &Character::_leaveDisplay});
}

// The handlers are held, not dropped and rebuilt from the state: after a pause exactly the same ones run,
// in the same order.
void Character::_pause()
{
    holdFrames(true);
}

void Character::_resume()
{
    holdFrames(false);
}

} // namespace thornvale
