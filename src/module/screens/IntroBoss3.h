#pragma once

#include "kit/animations/AnimationPlay.h"

namespace thornvale {

/// The hero takes Dark Vorn lightly, and learns better.
class IntroBoss3 : public AnimationPlay {
protected:
    void _cue(int frame) override;
};

} // namespace thornvale
