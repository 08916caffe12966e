#pragma once

#include <cstdint>

namespace thornvale {

/// The one clock. It is simulated, 1/30 s a frame, unless a window switches it to real time.
class Clock {
public:
    static constexpr int FRAME_RATE = 30;

    /// The number of frames begun since the program started.
    static std::int64_t frame();
    /// Seconds since the program started; constant within a frame.
    static double seconds();
    static double milliseconds() { return seconds() * 1000; }
    /// The date, in milliseconds since 1970. It advances with `seconds`.
    static double date();

    static void useRealTime();
    /// Begins the next frame.
    static void tick();
    /// Lets time go by without a frame, as it does while the app is halted.
    static void idle();
};

} // namespace thornvale
