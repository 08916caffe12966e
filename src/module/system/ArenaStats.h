#pragma once

#include "module/system/Records.h"

namespace thornvale {

/// The statuses of the five arenas, which open one after the other, and their medals.
class ArenaStats {
public:
    static constexpr int NB_ARENA = 5;

    /// By arena number; entry 0 is unused.
    using StatusTable = std::array<int, NB_ARENA + 1>;

    static StatusTable& status();
    static const StatusTable& statusTemp();

    static void init();
    /// A status only rises.
    static void setStatus(int arena, int value);
    /// Opens the first arena.
    static void unlock();
    /// Opens a locked arena whose predecessor is beaten, and tells whether it did.
    static bool tryUnlock(int arena);
    /// Records a first victory in the current arena and reveals its medal after `delay` frames.
    static void completeLevel(double delay);
    static void updateTemp();

    static bool unlocked();
    static bool gotNew();
    static int totalNbMedals();
};

} // namespace thornvale
