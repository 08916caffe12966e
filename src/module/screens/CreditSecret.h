#pragma once

#include "kit/animations/AnimationStop.h"

namespace thornvale {

/// The credits, a slide for each frame of its children `char`, `t1` and `t2`. It removes itself at its end.
class CreditSecret : public AnimationStop {
public:
    /// Shows the next slide for that many frames or, after the last one, plays on.
    void display(int length = 150);

    /// The slide shown, from 1.
    int index = 0;

protected:
    void _cue(int frame) override;
};

} // namespace thornvale
