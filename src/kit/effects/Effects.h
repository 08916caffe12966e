#pragma once

#include "platform/display/Container.h"

namespace thornvale {

/// Particle bursts, shakes and light motes. A `graph` is a symbol's name.
class Effects {
public:
    /// A burst from (x, y). The particles shrink, or fade with `byAlpha`; `groundLimit` is a stage y, or -1
    /// for none; a direction of -1 or 1 sends them only that way along its axis.
    static void particle(std::string_view graph, int nb, Container& container, double x = 0, double y = 0,
                         double speed = 5, double durationF = 30, double scale = 1, bool rotative = false,
                         bool byAlpha = false, double gravityStr = 0, double groundLimit = -1,
                         int directionX = 0, int directionY = 0);
    /// Springs the target back to (x, y) from each power that is not 0. It does not pause with the game.
    static void shake(Node& target, double durationF, double x, double y, double powerX, double powerY);
    /// A field of wandering motes; a bound of -1 lies just beyond that edge of the stage.
    static void particleLight(std::string_view graph, int nb, Container& container, double speedBase,
                              double speedRand, double intensity, int xMin = -1, int xMax = -1, int yMin = -1,
                              int yMax = -1);
};

} // namespace thornvale
