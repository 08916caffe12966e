#pragma once

#include "platform/display/Clip.h"

namespace thornvale {

/// What the hero holds in his hand: nothing on frame 1, the flower on frame 2.
class Hand : public Clip {
public:
    void init();

    static bool hasFlower();
    static void setHasFlower(bool hasFlower);

private:
    void _update();
};

} // namespace thornvale
