#pragma once

#include "module/game/ChunkList.h"

#include <array>
#include <string>

namespace thornvale {

/// The sixteen challenges: what each is made of, and the counters of the one being played.
class Challenge {
public:
    /// The points that the three stars need; ten times as many in an endless challenge.
    static constexpr std::array<int, 3> SCORE{500, 750, 1000};

    static void reset();
    /// Something to take or hit has scrolled away: it counts as a miss and costs a life.
    static void missOne();
    /// An endless challenge loses a life, or ends with its last.
    static void looseLife();

    /// "collector", "hunter", "acrobat" or "marksman", followed by "Infinite" for an endless one.
    static std::string getType(bool addInfinite = true);
    static bool infinite();
    static std::string_view biom();
    static ChunkList sequences();
    static double speed();
    static double increase();
    static double maxSpeed();
    /// The points for each success in an endless challenge.
    static int coef();
    static int score();

    /// 1 to 16; 0 when none is chosen.
    static int current();
    static void setCurrent(int id);
    static bool running();
    static void setRunning(bool running);
    static int got();
    static void setGot(int count);
    static int miss();
    static void setMiss(int count);
    static int life();
    static void setLife(int count);
};

} // namespace thornvale
