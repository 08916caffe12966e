#pragma once

#include "kit/animations/AnimationPlay.h"

namespace thornvale {

/// The Engineer rants beside his wreck until the hero boots him away.
class OutroBoss2 : public AnimationPlay {
protected:
    void _cue(int frame) override;
};

} // namespace thornvale
