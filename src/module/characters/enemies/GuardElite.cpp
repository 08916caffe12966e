/*
 * Turns the spearman into a stronger one that reacts again after each attack and picks its blow by
 * the hero's height.
 */
#include "module/characters/enemies/GuardElite.h"

#include "module/characters/Prowler.h"

namespace thornvale {

void GuardElite::init(const Spawn& spawn)
{
    Guard::init(spawn);
    _baseX = 130;
    _coefX = 9;
    _distActionY = 250;
    _multiReact = true;
    _defineMoves("Guard", {"attackDouble", "attackDown"});
    _dress("elite", "doubleBlade");
    // Guard::init has already started the run in the plain outfit.
    _replay("run");
}

void GuardElite::_attack()
{
    if (moveIs("attackDown") || moveIs("attackDouble"))
        return;
    // With _y at 300, a hero at 380 is struck downwards, one at 360 with the double blow.
    _strike(_hero().y() - 70 > _y ? "attackDown" : "attackDouble");
}

} // namespace thornvale
