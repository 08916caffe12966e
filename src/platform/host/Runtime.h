#pragma once

namespace thornvale {

/// The frame, without its drawing.
class Runtime {
public:
    /// Runs frames: finished loads and sounds, timelines, per-frame handlers, tweens, release. While the
    /// stage's frame rate is 0, only time, loads and sounds go on.
    static void step(int count = 1);
};

} // namespace thornvale
