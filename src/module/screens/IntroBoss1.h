#pragma once

#include "kit/animations/AnimationPlay.h"

namespace thornvale {

/// The hero walks into the Black Captain's camp and calls him out.
class IntroBoss1 : public AnimationPlay {
protected:
    void _cue(int frame) override;
};

} // namespace thornvale
