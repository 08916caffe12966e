/*
 * Runs a flying boss through a loop of timers, clip callbacks and tweens. _delayAttack marks the
 * swaying phase and lobs dynamite on each of its three loops. The last loop also sends him up past
 * the top, the end of that flight starts the charge, and the end of the charge lets _manage bring
 * him back and restart the timer. A hit breaks into this loop with a flight to the middle and a
 * fan of five throws, the last of which restarts it. _simpleAttackAllowed is off during the charge
 * and the special, so that _manage leaves his position to them.
 */
#include "module/characters/enemies/Engineer.h"

#include "kit/sounds/SoundMax.h"
#include "kit/utils/Delay.h"
#include "kit/utils/Maths.h"
#include "kit/utils/TweenPause.h"
#include "module/Main.h"
#include "module/characters/Projectile.h"
#include "module/characters/Prowler.h"
#include "module/game/Arena.h"
#include "module/game/Game.h"
#include "module/game/ScrollingManager.h"
#include "module/system/Physics.h"
#include "module/system/Sounds.h"
#include "platform/library/Library.h"

namespace thornvale {

namespace {

constexpr double CENTER_X = 400;
constexpr double CHARGE_Y = Physics::GROUND_Y - 50;
constexpr int LAST_ARENA = 5;

} // namespace

void Engineer::init(const Spawn& spawn)
{
    Boss::init(spawn, Arena::running() && Arena::current() == LAST_ARENA ? 5 : 4);
    setScale(1);
    _hitBox->moveBy(0, 25);
    _hitBox->setScaleY(_hitBox->scaleY() * 0.85);
    setY(Y_BASE);
    // While he lives his ground is the hovering height; _die swaps in the real one so that the
    // body drops.
    _relativeGround = Y_BASE;
    _sightPointX = 650;
    _speedX = -SPEED_X_MAX;
    _reduction = Arena::running() && Arena::inRush() ? 30 : 0;

    _defineMoves("Engineer", {"run", "preAttack", "attack", "preSpecial", "getHit"});
    MOVES["wait"] = "EngineerRun";
    MOVES["attackCharge"] = "EngineerCharge";
    MOVES["attackSpecial"] = "EngineerSpecial";
    _defineDeath("EngineerDie1");
    _play("wait");

    // The timers must exist before the frame listener below is set, because coming into sight
    // starts _delayAttack.
    _delayAttack = make<Delay>(50 - _reduction / 4, 1, 0, 3, callback(&Engineer::_prepareAttack));
    _delayAlert = make<Delay>(75 - _reduction, 1, 0, 1, callback(&Engineer::_displayAlert));
    _delaySpecial = make<Delay>(8, 1, 0, 5, callback(&Engineer::_throwSpecial));
    ScrollingManager::blockSpeedAt(7);
    onFrame(&Engineer::_manageInSight);
}

void Engineer::_getInSight()
{
    _delayAttack->start();
}

bool Engineer::_canBeHitClose() const
{
    return !moveIs("attackCharge") && !moveIs("preSpecial") && !moveIs("attackSpecial");
}

void Engineer::_manage()
{
    if (_delayAttack->enabled()) {
        _sway();
    } else if (!_inSight) {
        moveBy(-SPEED_X_MAX, 0);
    } else if (_simpleAttackAllowed) {
        if (_x > 800 || _x < 0)
            moveBy(_speedX, 0);
        else
            _delayAttack->start();
    }
}

void Engineer::_sway()
{
    moveBy(_speedX, 0);
    _speedX = Maths::targetValue(_speedX, _goLeft ? -SPEED_X_MAX : SPEED_X_MAX, SPEED_X_PITCH);
    // Going left he turns below 350, going right above 450. The gap keeps him from changing his
    // mind every frame around the middle.
    _goLeft = _goLeft ? _x >= CENTER_X - 50 : _x > CENTER_X + 50;
}

void Engineer::_prepareAttack()
{
    _play("preAttack", true, callback(&Engineer::_attackSimple));
    if (_delayAttack->loopCnt() < _delayAttack->nbLoop())
        return;
    // Only the third loop gets here. The alert and the flight start together and lose the same
    // _reduction, so the boss rush does not shorten the warning relative to the charge.
    _simpleAttackAllowed = false;
    _delayAlert->start();
    _fly(tween(*this, frames(90 - _reduction))
             .to(Prop::y, -75)
             .delay(15)
             .ease(Ease::elasticInOut)
             .onComplete(callback(&Engineer::_attackCharge)));
}

void Engineer::_attackSimple()
{
    _play("attack", true, callback(&Engineer::_run));
    const double offset = _hero().x() - _x;
    // A hero 60 pixels to the right gives power 7.5 and angle -70. Past 90 pixels on either side
    // the angle stays at -60 or -120 and only the power still grows.
    _throwDynamite(5 + Maths::abs(offset) / 24, {x(), y() - 35}, Maths::limit(-90 + offset / 3, -120, -60));
}

Projectile& Engineer::_throwDynamite(double power, Point from, double angle)
{
    Sounds::throwHeavy().read(0.3);
    Projectile& dynamite = _launch("Dynamite", power, from, angle);
    dynamite.setGravityEnabled(true);
    dynamite.setGravityCoef(GRAVITY_COEF);
    return dynamite;
}

void Engineer::_displayAlert()
{
    // An even life gives 1: the alert shows at x 50 and he later comes in from -100 towards the
    // right. An odd life mirrors this, with 750 and 900. The side is fixed here so that the charge
    // matches its warning.
    _chargeDirection = Maths::isEven(_life) ? 1 : -1;
    _chargeAlert = create("NewAlert");
    // At its size in the menus it would be lost behind the hero.
    _chargeAlert->setScale(2);
    Main::game().effects().addChild(_chargeAlert).setPosition(CENTER_X - 350 * _chargeDirection, CHARGE_Y);
    Sounds::engineerAlert().read(0.65, 80);
}

void Engineer::_removeAlert()
{
    if (_chargeAlert)
        _chargeAlert->remove();
    _chargeAlert = nullptr;
}

void Engineer::_attackCharge()
{
    _play("attackCharge", true, callback(&Engineer::_endCharge));
    Sounds::swooshLarge().read(0.35);
    _removeAlert();
    startMove(45 * _chargeDirection, 0);
    setPosition(CENTER_X - 500 * _chargeDirection, CHARGE_Y);
    setScaleX(_chargeDirection);
    _goLeft = _chargeDirection > 0;
}

void Engineer::_endCharge()
{
    _simpleAttackAllowed = true;
    _run();
    setY(Y_BASE);
    setScaleX(1);
    // Points him back at the middle; _manage moves him by this speed until he is between 0 and
    // 800.
    _speedX = _x < CENTER_X ? SPEED_X_MAX : -SPEED_X_MAX;
    create(SEQUENCES[_seqIndex]);
    _seqIndex = (_seqIndex + 1) % std::size(SEQUENCES);
}

void Engineer::_getHit()
{
    if (dead())
        return;
    Boss::_getHit();
    Sounds::goblinScream().read(0.28);
    _delayAttack->stop();
    _delayAlert->stop();
    _removeAlert();
    _play("getHit", true, callback(&Engineer::_prepareSpecial));
    _simpleAttackAllowed = false;
    startMove(_hero().x() < x() ? 10 : -10, -4);
}

void Engineer::_prepareSpecial()
{
    Sounds::goblinTalk().read(1);
    _play("preSpecial", true, callback(&Engineer::_attackSpecial));
    // Drops what is left of the knock from _getHit, which would disturb the flight to the middle.
    _impactX = 0;
    _impactY = 0;
    _fly(tween(*this, frames(40)).to(Prop::x, CENTER_X).to(Prop::y, 150).delay(20).ease(Ease::backInOut));
}

void Engineer::_attackSpecial()
{
    _play("attackSpecial", true, callback(&Engineer::_run));
    _delaySpecial->start();
    _speedX = 0;
}

void Engineer::_throwSpecial()
{
    const int thrown = _delaySpecial->loopCnt();
    // Loops 1 to 5 give angles from -30 to -150, a fan spread evenly about -90, straight up.
    _throwDynamite(12, {CENTER_X, y() - 25}, -30 * thrown).setScale(1.2);
    if (thrown == _delaySpecial->nbLoop()) {
        _simpleAttackAllowed = true;
        _delayAttack->start();
    }
}

void Engineer::_fly(Tween& flight)
{
    // An older flight must end first: it would pull against the new one, and its completion could
    // start a charge in the middle of the special.
    _stopFlight();
    _tweenMove = make<TweenPause>(flight);
}

void Engineer::_stopFlight()
{
    // Empty until the first flight.
    if (_tweenMove)
        _tweenMove->stop();
}

void Engineer::_die()
{
    Boss::_die();
    _relativeGround = Physics::GROUND_Y;
    startMove(0, -20);
}

void Engineer::_win()
{
    Boss::_win();
    _removeAlert();
    _wait();
}

void Engineer::_removeListeners()
{
    Boss::_removeListeners();
    _stopFlight();
    _delayAlert->stop();
    _delayAttack->stop();
    _delaySpecial->stop();
}

} // namespace thornvale
