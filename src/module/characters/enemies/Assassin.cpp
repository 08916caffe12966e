/*
 * Plays the ambush as a chain in which the end of each move starts the next: appear, then slide or
 * jump, then the inherited attack, whose end throws the dagger.
 */
#include "module/characters/enemies/Assassin.h"

#include "kit/sounds/SoundMax.h"
#include "module/characters/Projectile.h"
#include "module/characters/Prowler.h"
#include "module/system/Sounds.h"

namespace thornvale {

void Assassin::init(const Spawn& spawn)
{
    Enemy::init(spawn);
    _baseX = 140;
    _coefX = 14;
    _distActionY = 130;
    setScale(0.8);
    moveBy(0, -1);
    _hitBox->setBox(*this, 0, -46, 4.25, 4.896);
    _defineMoves("Assassin", {"appear", "attack", "attackEnd", "jump", "slide"});
    _defineDeath("AssassinDie");
}

void Assassin::_react()
{
    _play("appear", true, callback(&Assassin::_chooseAction));
    Sounds::enemyPop().read(0.2);
}

void Assassin::_chooseAction()
{
    // y grows downward: with _y at 400, he slides under a hero whose y is below 350 and jumps
    // otherwise.
    if (_hero().y() + 50 < _y) {
        _play("slide", true, callback(&Assassin::_attack));
        startMove(-17, 0);
    } else {
        _play("jump", true, callback(&Assassin::_attack));
        startMove(-15, -27);
    }
}

void Assassin::_endAttack()
{
    _play("attackEnd");
    Sounds::throwProjectile().read(0.7);
    // The dagger may strike other enemies too; their contact test leaves out only its own thrower.
    _launch("EnemyDagger", 22, {_x + 70, _y - 50}, 0).setCanHitEnemy(true);
}

} // namespace thornvale
