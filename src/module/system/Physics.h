#pragma once

namespace thornvale {

/// The world's constants, in pixels and frames, with y downwards.
struct Physics {
    static constexpr double GROUND_Y = 560;
    static constexpr double GRAVITY = 2.8;
    static constexpr double GRAVITY_PROJ = 1.4;
    /// Also how deep a fall may go into a floor and still land on it.
    static constexpr double Y_SPEED_MAX = 40;
    /// Also how deep a body may go into a wall and still be stopped by it.
    static constexpr double X_SPEED_MAX = 30;
    /// Left of this the hero dies, enemies escape and what was to be taken is missed.
    static constexpr int X_DEATH = -170;
    static constexpr int Y_DEATH = 730;
};

} // namespace thornvale
