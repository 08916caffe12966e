/*
 * Sets up a caster who reacts as long as the hero is in sight, without the distances that other
 * enemies use. Each reaction plays the attack clip, and _manageAttack follows it frame by frame to
 * throw the fireball and to cut the end of the clip short.
 */
#include "module/characters/enemies/Mage.h"

#include "kit/utils/Maths.h"
#include "module/characters/Projectile.h"
#include "module/characters/Prowler.h"
#include "module/game/ScrollingManager.h"

namespace thornvale {

void Mage::init(const Spawn& spawn)
{
    Enemy::init(spawn);
    _animations->setScale(1.95);
    _multiReact = true;
    _hitBox->setBox(*this, 0, -62, 5, 6.46);
    _dress("blue", "wood");
    _defineMoves("Mage", {"wait", "run", "attack", "dodge"});
    // He has no closing clip of his own, so the wait stands in after a cast.
    MOVES["attackEnd"] = "MageWait";
    _defineDeath("MageDie1");
    _play("wait");
}

void Mage::_dress(std::string_view label, std::string_view weapon)
{
    _wear(label, {"hanR", "hanL", "capF", "capB", "body", "head"});
    SKIN["weap"] = weapon;
}

bool Mage::_canBeHitClose() const
{
    // A slide passes under him; any other move of the hero can strike him.
    return !_hero().moveIs("slide");
}

void Mage::_react()
{
    _attack();
    _readAttackSound();
}

void Mage::_manageAttack()
{
    // Another move may have replaced the attack, and its labels and length must not be read as a
    // cast.
    if (!moveIs("attack")) {
        _stopWatchingAttack();
        return;
    }
    Clip& move = currentMove();
    if (move.currentLabel() == "cast")
        _launch("Fireball", 8, {_x - 70, _y - 40}, 180, true).setScale(1.75);

    // The faster the world, the less time he has on screen, so the less he rests between two casts.
    const int skipped = Maths::floor((ScrollingManager::speedRoot() - 7) * 2.8);
    // At a speedRoot of 10 the last 8 frames are skipped, at 7 none. Below 7 the number is
    // negative, the test never holds and the clip runs its full length.
    if (move.currentFrame() >= move.totalFrames() - skipped) {
        move.stopAt(move.totalFrames());
        _stopWatchingAttack();
    }
}

} // namespace thornvale
