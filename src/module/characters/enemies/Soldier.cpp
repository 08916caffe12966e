/*
 * Sets up a swordsman on top of the common enemy: his reach, his clips and one of two outfits.
 */
#include "module/characters/enemies/Soldier.h"

namespace thornvale {

void Soldier::init(const Spawn& spawn)
{
    Enemy::init(spawn);
    // At a scroll speed of 7 he reacts within 172 + 77 = 249 pixels.
    _baseX = 172;
    _coefX = 11;
    _distActionY = 150;
    // Kept for toString, so that name and outfit agree.
    _banditSkin = _drawOutlaw();
    if (_banditSkin)
        _dress("bandit", "dagger");
    else
        _dress("normal", "sword");
    _defineMoves("Soldier", {"wait", "run", "attack", "attackEnd", "die1", "die2", "dieSlide"});
    _play("run");
}

void Soldier::_dress(std::string_view label, std::string_view weapon)
{
    _wear(label, {"head", "body", "shou", "shie", "hanR", "hanL", "foot"});
    SKIN["weap"] = weapon;
}

} // namespace thornvale
