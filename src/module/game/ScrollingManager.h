#pragma once

namespace thornvale {

/// Owns the speed at which the world moves left, in pixels a frame, and the distance run, in metres.
class ScrollingManager {
public:
    static constexpr double SPEED_START = 5;
    static constexpr double SPEED_START_PITCH = 0.2;
    static constexpr double SPEED_TUTO = 5;
    static constexpr double MAX_SPEED_START = 9;
    static constexpr double MAX_SPEED_PITCH = 0.5;
    static constexpr double MAX_SPEED = 14;
    static constexpr double INCREASE_START = 0.0008;
    static constexpr double FAST_MODE_START = 2.5;
    static constexpr double FAST_MODE_INC = 0.00016;

    static void start(bool continued = false);
    /// A `maxSpeed` of -1 fixes the speed.
    static void configure(double start, double increase = -1, double maxSpeed = -1);
    /// Fixes the base speed: it no longer grows, and no distance is counted.
    static void blockSpeedAt(double value);
    static void accelerate(double speedTarget);
    /// Adds speed that wears off by `decrease` a frame.
    static void startBoost(double value, double decrease);
    static void stopBoost();
    /// A survival dive was landed: a slow start, towards higher limits.
    static void update();
    static void pause();
    static void resume();
    /// Lets the world run out instead of halting it.
    static void endSlowly();
    static void stop();

    /// Base plus boost.
    static double speed();
    /// Sets the base.
    static void setSpeed(double base);
    static double speedRoot();
    static double boostValue();
    static void setBoostValue(double value);
    static int distance();
    /// The percentage run of the zone, or of the way from one survival dive to the next.
    static double distanceDone();

private:
    static void _setGrowing(bool growing);
    static void _manageSpeed();
    static void _manageAccelerate();
    static void _manageBoost();
    static void _manageEnd();
};

} // namespace thornvale
