#pragma once

#include "module/game/Bonus.h"

namespace thornvale {

/// The four power-ups that a spirit girl can grant.
class BonusManager {
public:
    /// Starts one at random and announces it.
    static void add();
    // Nothing to do: a run begins with all four stopped.
    static void start() {}
    static void stop();

    static Bonus& infiniteProj();
    static Bonus& invincible();
    static Bonus& magnet();
    static Bonus& doubleCoin();
};

} // namespace thornvale
