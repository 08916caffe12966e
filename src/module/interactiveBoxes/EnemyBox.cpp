/*
 * Draws at most one enemy for a place in a chunk, from the kinds that both the box's flags and
 * SequenceManager allow. A single table, KINDS, feeds the parameters, the list of names, the spawn
 * by name and the random draw, so these cannot disagree. The draw waits for the first frame after
 * init, and the box then removes itself whether or not an enemy came.
 */
#include "module/interactiveBoxes/EnemyBox.h"

#include "kit/utils/Maths.h"
#include "module/characters/enemies/Archer.h"
#include "module/characters/enemies/Assassin.h"
#include "module/characters/enemies/Berserker.h"
#include "module/characters/enemies/Brute.h"
#include "module/characters/enemies/Captain.h"
#include "module/characters/enemies/Cultist.h"
#include "module/characters/enemies/GuardElite.h"
#include "module/characters/enemies/SoldierElite.h"
#include "module/game/SequenceManager.h"
#include "module/game/Survival.h"
#include "platform/core/FatalError.h"

#include <algorithm>

namespace thornvale {

namespace {

// One row ties together the name that SequenceManager is asked about, the parameter set from a
// chunk, the flag it fills and the function that builds the enemy. A new kind needs a row here and
// a flag in EnemyBox.
struct Kind {
    std::string_view name;
    const char* parameter;
    bool EnemyBox::*allowed;
    Ref<Enemy> (*build)(const Enemy::Spawn&);
};

// Gives every enemy class a builder of the same signature, so that a plain function pointer fits
// in the constant table.
template <class T>
Ref<Enemy> build(const Enemy::Spawn& spawn)
{
    return make<T>(spawn);
}

constexpr Kind KINDS[] = {
    {"Archer", "archerAllowed", &EnemyBox::archerAllowed, &build<Archer>},
    {"Assassin", "assassinAllowed", &EnemyBox::assassinAllowed, &build<Assassin>},
    {"Berserker", "berserkerAllowed", &EnemyBox::berserkerAllowed, &build<Berserker>},
    {"Brute", "bruteAllowed", &EnemyBox::bruteAllowed, &build<Brute>},
    {"Captain", "captainAllowed", &EnemyBox::captainAllowed, &build<Captain>},
    {"Cultist", "cultistAllowed", &EnemyBox::cultistAllowed, &build<Cultist>},
    {"Guard", "guardAllowed", &EnemyBox::guardAllowed, &build<Guard>},
    {"GuardElite", "guardEliteAllowed", &EnemyBox::guardEliteAllowed, &build<GuardElite>},
    {"Mage", "mageAllowed", &EnemyBox::mageAllowed, &build<Mage>},
    {"Soldier", "soldierAllowed", &EnemyBox::soldierAllowed, &build<Soldier>},
    {"SoldierElite", "soldierEliteAllowed", &EnemyBox::soldierEliteAllowed, &build<SoldierElite>},
};

} // namespace

void EnemyBox::init()
{
    Freezable::init();
    onFrame(&EnemyBox::_spawn);
    listen(Event::REMOVED, {this, &EnemyBox::_leave});
}

void EnemyBox::describe(Parameters<EnemyBox>& parameters)
{
    for (const Kind& kind : KINDS)
        parameters.add(kind.parameter, kind.allowed);
    parameters.add("popRate", &EnemyBox::popRate);
    parameters.add("runTo", &EnemyBox::runTo);
    parameters.add("runOn", &EnemyBox::runOn);
    parameters.add("special", &EnemyBox::special);
    parameters.add("hardcore", &EnemyBox::hardcore);
}

std::vector<std::string_view> EnemyBox::kinds()
{
    std::vector<std::string_view> names;
    for (const Kind& kind : KINDS)
        names.push_back(kind.name);
    return names;
}

// Goes straight to the builder: flags, popRate and SequenceManager are not consulted. An unknown
// name throws rather than giving back null.
Ref<Enemy> EnemyBox::spawn(std::string_view kind, const Enemy::Spawn& spawn)
{
    const Kind* found = std::ranges::find(KINDS, kind, &Kind::name);
    if (found == std::end(KINDS))
        throw FatalError("no enemy box brings a " + std::string(kind));
    return found->build(spawn);
}

void EnemyBox::_spawn()
{
    // The enemy goes where the box is, and a box taken out of a chunk off the display is nowhere.
    if (!parent())
        return;
    std::vector<const Kind*> allowed;
    for (const Kind& kind : KINDS)
        if (this->*kind.allowed && SequenceManager::checkEnemyAllowed(kind.name))
            allowed.push_back(&kind);

    // A hardcore box outside hardcore mode gets a chance of 0, which no draw falls below.
    const double chance = hardcore && !Survival::hardcoreMode() ? 0 : popRate;
    // The rate is for the box as a whole, not for each kind: at 30 with three kinds allowed, each
    // comes about one time in ten. The check for an empty list comes before randInt, which would
    // have no index to pick.
    if (Maths::rand(100) < chance && !allowed.empty())
        allowed[Maths::randInt(allowed.size())]->build({*parent(), x(), y(), runOn, special});
    // Done after a lost draw too, so the chance is taken once and not again on the next frame.
    _leave();
    remove();
}

void EnemyBox::_leave()
{
    offFrame(&EnemyBox::_spawn);
}

} // namespace thornvale
