#pragma once

#include "kit/animations/Freezable.h"
#include "platform/library/Parameters.h"

namespace thornvale {

/// A damage box, drawn into attack moves and projectiles. Its first touch of the hero spends it.
class EnemyAttack : public Freezable {
public:
    void init();
    static void describe(Parameters<EnemyAttack>& parameters);

    /// Spends the box, and stops the projectile that carries it.
    void collide();

    /// A hero who falls onto the box spends it unhurt.
    bool disabledByFoot = false;

private:
    void _manage();
    void _disable();
};

} // namespace thornvale
