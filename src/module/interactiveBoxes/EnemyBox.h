#pragma once

#include "kit/animations/Freezable.h"
#include "module/characters/enemies/Enemy.h"
#include "platform/library/Parameters.h"

namespace thornvale {

/// A place in a chunk where an enemy may stand. On its first frame it draws whether and which, and leaves.
class EnemyBox : public Freezable {
public:
    void init();
    static void describe(Parameters<EnemyBox>& parameters);
    /// The class names of the enemies that a box may bring.
    static std::vector<std::string_view> kinds();
    static Ref<Enemy> spawn(std::string_view kind, const Enemy::Spawn& spawn);

    bool archerAllowed = false;
    bool assassinAllowed = false;
    bool berserkerAllowed = false;
    bool bruteAllowed = false;
    bool captainAllowed = false;
    bool cultistAllowed = false;
    bool guardAllowed = false;
    bool guardEliteAllowed = false;
    bool mageAllowed = false;
    bool soldierAllowed = false;
    bool soldierEliteAllowed = false;
    /// The chance of an enemy, in percent.
    double popRate = 0;
    /// Accepted from chunks, but every enemy runs to the left.
    std::string runTo = "the left";
    /// The pixels that the enemy runs after coming into sight.
    int runOn = 0;
    /// The enemy's death sends an award of its own.
    bool special = false;
    /// Spawns only in survival's hardcore mode.
    bool hardcore = false;

private:
    void _spawn();
    void _leave();
};

} // namespace thornvale
