#pragma once

#include "kit/animations/AnimationPlay.h"

namespace thornvale {

/// The Engineer greets the hero with dynamite.
class IntroBoss2 : public AnimationPlay {
protected:
    void _cue(int frame) override;
};

} // namespace thornvale
