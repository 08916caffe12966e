#pragma once

#include "kit/animations/PauseObject.h"

namespace thornvale {

/// A line running right from its origin, which a falling hero catches with his hands.
class Rope : public PauseObject {
public:
    void init();

    /// The rope that the hero hangs on, if any.
    static Rope* lastRope();
    static void setLastRope(Rope* rope);

protected:
    void _pause() override { holdFrames(true); }
    void _resume() override { holdFrames(false); }

private:
    void _test();
    void _retire();
};

} // namespace thornvale
