/*
 * Attacks in two stages: the inherited reaction only plays the preparation, then a second frame
 * handler waits for the hero to come closer and strikes once.
 */
#include "module/characters/enemies/Brute.h"

#include "module/game/ScrollingManager.h"

namespace thornvale {

void Brute::init(const Spawn& spawn)
{
    Enemy::init(spawn);
    _baseX = 200;
    _coefX = 15;
    _distActionY = 270;
    _runDistance = 0;
    setScale(0.76);
    _hitBox->setBox(*this, 0, -51, 5, 7.344);
    _defineMoves("Brute", {"wait", "run", "prepare", "attack", "die1", "die2", "dieSlide"});
    MOVES["attackEnd"] = "BruteWait";
    _play("wait");
}

void Brute::_react()
{
    _play("prepare", true);
    onFrame(&Brute::_manageReaction2);
}

void Brute::_manageReaction2()
{
    // Faster scrolling triggers the blow from farther off: at speed 10 the distance is 120 + 85 =
    // 205.
    if (!_heroWithin(120 + ScrollingManager::speed() * 8.5, 150))
        return;
    _attack();
    offFrame(&Brute::_manageReaction2);
}

void Brute::_removeListeners()
{
    Enemy::_removeListeners();
    offFrame(&Brute::_manageReaction2);
}

} // namespace thornvale
