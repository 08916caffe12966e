/*
 * Waits for the inherited reaction, then drives the charge from a frame handler of his own, which
 * moves him left during "run" and shakes the screen at labels that begin with "sound". The handler
 * is removed with the other listeners when he dies.
 */
#include "module/characters/enemies/Berserker.h"

#include "kit/effects/Effects.h"
#include "kit/sounds/SoundMax.h"
#include "kit/system/Global.h"
#include "kit/utils/Maths.h"
#include "kit/utils/Service.h"
#include "module/characters/Prowler.h"
#include "module/system/Physics.h"
#include "module/system/Sounds.h"

namespace thornvale {

namespace {

constexpr double CHARGE_SPEED = 8;

} // namespace

void Berserker::init(const Spawn& spawn)
{
    Enemy::init(spawn);
    _baseX = 730;
    // The scrolling speed hardly changes his trigger distance: at speed 10 it is 730 + 10 = 740.
    _coefX = 1;
    _distActionY = 600;
    setScale(0.76);
    _hitBox->setBox(*this, -8, -21, 2.75, 5.1);
    _defineMoves("Berserker", {"wait", "run"});
    _defineDeath("BerserkerDie");
    _play("wait");
}

void Berserker::_react()
{
    Sounds::chargeGrowl().read(0.35);
    _play("run");
    onFrame(&Berserker::_manage);
}

void Berserker::_manage()
{
    if (moveIs("run"))
        moveBy(-CHARGE_SPEED, 0);
    // The contact test counts his escape, but it no longer runs once the hero is dead.
    if (_hero().dead() && Service::x(*this) < Physics::X_DEATH) {
        _destroy();
    } else if (_labelBegins("sound")) {
        Sounds::impact().read(0.12 + Maths::rand(0.2), 70);
        Effects::shake(Global::main(), 5, 0, 0, 0, 4);
    }
}

void Berserker::_die()
{
    // Enemy::_die removes the listeners, _manage among them, so the charge has already ended when
    // this push begins.
    Enemy::_die();
    startMove(-14, 0);
}

void Berserker::_removeListeners()
{
    Enemy::_removeListeners();
    offFrame(&Berserker::_manage);
}

} // namespace thornvale
