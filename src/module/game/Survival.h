#pragma once

#include "module/game/ChunkList.h"

namespace thornvale {

/// The endless run through one biome after another, with a dive between each two.
class Survival {
public:
    static constexpr int HARDCORE_ZONE = 6;
    static constexpr int FIRST_DIVE = 280;
    static constexpr int INTERVAL_BASE = 320;
    static constexpr int INTERVAL_PITCH = 60;
    static constexpr double SPEED_START = 8;
    static constexpr double SPEED_START_PITCH = 0;
    static constexpr double INCREASE_START = 0.001;
    static constexpr double INCREASE_PITCH = 0.00015;
    static constexpr double MAX_SPEED_START = 9;
    static constexpr double MAX_SPEED_PITCH = 0.5;

    static void reset();
    /// The hero has just dived: sets up the next zone behind the flash.
    static void update();

    static std::string_view biom();
    static ChunkList sequences();
    static double speedStart();
    static int zoneLenght();
    /// The distances, in metres, at which the next dive comes and at which the last was landed.
    static int nextDive();
    static int prevDive();
    static void setPrevDive(int distance);
    static bool hardcoreMode();
    static void setHardcoreMode(bool on);
    static bool running();
    static void setRunning(bool running);
    static int biomIndex();
    static void setBiomIndex(int index);
};

} // namespace thornvale
