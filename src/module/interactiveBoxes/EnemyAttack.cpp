/*
 * Watches each frame for the hero touching a damage box, and stops watching at the first touch.
 * That touch also stops a carrying projectile and sends the hero HIT, unless the projectile is
 * reflectable.
 */
#include "module/interactiveBoxes/EnemyAttack.h"

#include "kit/utils/Service.h"
#include "module/Main.h"
#include "module/characters/Projectile.h"
#include "module/characters/Prowler.h"
#include "module/events/CharacterEvent.h"
#include "module/game/Game.h"

namespace thornvale {

namespace {

// The fall must be faster than this: at exactly 3 the hero is still hurt.
constexpr double FALLING_SPEED = 3;

} // namespace

void EnemyAttack::init()
{
    Freezable::init();
    // The glim book and the cutscenes show the same moves, with no hero to hurt.
    if (!Main::game().running())
        return;
    onFrame(&EnemyAttack::_manage);
    listen(Event::REMOVED, {this, &EnemyAttack::_disable});
}

void EnemyAttack::describe(Parameters<EnemyAttack>& parameters)
{
    parameters.add("disabledByFoot", &EnemyAttack::disabledByFoot);
}

void EnemyAttack::collide()
{
    _disable();
    if (Projectile* projectile = Service::findParent<Projectile>(*this))
        projectile->send(CharacterEvent::PROJECTILE_COLLIDE);
}

void EnemyAttack::_manage()
{
    Prowler& hero = Main::game().prowler();
    if (!onStage() || !overlaps(hero.hitBox()))
        return;
    // Tested before collide, so a box spent by foot neither hurts him nor stops the projectile
    // that carries it.
    if (disabledByFoot && hero.speedY() > FALLING_SPEED) {
        _disable();
        return;
    }

    const Projectile* projectile = Service::findParent<Projectile>(*this);
    // Read before collide, whose event could change the projectile.
    const bool harmless = projectile && projectile->reflectable();
    collide();
    if (!harmless)
        hero.send(CharacterEvent::HIT);
}

void EnemyAttack::_disable()
{
    offFrame(&EnemyAttack::_manage);
}

} // namespace thornvale
