/*
 * Sets up a spearman on top of the common enemy: his reach, his hit box, his clips and one of two
 * outfits.
 */
#include "module/characters/enemies/Guard.h"

namespace thornvale {

void Guard::init(const Spawn& spawn)
{
    Enemy::init(spawn);
    _baseX = 145;
    _coefX = 10;
    _distActionY = 150;
    _hitBox->setBox(*this, 0, -54, 5, 8.16);
    // Drawn once and kept, because toString must go on giving the name that fits the outfit.
    _banditSkin = _drawOutlaw();
    if (_banditSkin)
        _dress("marauder", "woodSpear");
    else
        _dress("normal", "spear");
    _defineMoves("Guard", {"wait", "run", "attack", "attackEnd", "die1", "die2", "dieSlide"});
    _play("run");
}

void Guard::_dress(std::string_view label, std::string_view weapon)
{
    _wear(label, {"face", "helm", "body", "neck", "hanR", "hanL", "foot"});
    SKIN["weap"] = weapon;
}

} // namespace thornvale
