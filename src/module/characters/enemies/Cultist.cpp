/*
 * Gives a mage another look and attack clip, and fires at the clip's "cast" label.
 */
#include "module/characters/enemies/Cultist.h"

#include "kit/effects/Effects.h"

namespace thornvale {

void Cultist::init(const Spawn& spawn)
{
    Mage::init(spawn);
    _dress("death", "skull");
    MOVES["attack"] = "MageAttackCircle";
    _replay("wait");
}

void Cultist::_manageAttack()
{
    if (currentMove().currentLabel() != "cast")
        return;
    Effects::particle("DarkParticle", 20, *this, -30, -35, 7, 25, 1.5, false, false, 0.3, -1, -1, 0);
    _launch("DarkBlast", 10, {_x - 25, _y - 35}, 180, true);
    // Without this, each further frame on the label would launch another blast.
    _stopWatchingAttack();
}

} // namespace thornvale
