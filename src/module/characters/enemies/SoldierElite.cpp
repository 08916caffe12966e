/*
 * Turns the swordsman into a blocking one by putting other clips under the same move names, after
 * Soldier::init has filled them in.
 */
#include "module/characters/enemies/SoldierElite.h"

namespace thornvale {

void SoldierElite::init(const Spawn& spawn)
{
    Soldier::init(spawn);
    _baseX = 135;
    _multiReact = true;
    _dress("elite", "blade");
    MOVES["attack"] = "SoldierAttackDouble";
    MOVES["wait"] = "SoldierWaitBlock";
    _play("wait");
}

} // namespace thornvale
