#pragma once

#include "kit/animations/Freezable.h"

namespace thornvale {

/// A line running right from its origin, which a falling hero catches with his hands.
class Rope : public Freezable {
public:
    void init();

    /// The rope that the hero hangs on, if any.
    static Rope* lastRope();
    static void setLastRope(Rope* rope);

private:
    void _test();
    void _retire();
};

} // namespace thornvale
