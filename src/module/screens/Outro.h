#pragma once

#include "kit/animations/AnimationStop.h"

namespace thornvale {

/// The ending: the town welcomes its hero home.
class Outro : public AnimationStop {
protected:
    void _cue(int frame) override;
};

} // namespace thornvale
