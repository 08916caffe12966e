#pragma once

#include "kit/animations/AnimationEvent.h"
#include "kit/animations/AnimationOnce.h"

namespace thornvale {

/// A clip that waits on its first frame to be played, and ends on its last.
class AnimationStop : public AnimationOnce {
public:
    void init();

protected:
    void _resume() override;
};

} // namespace thornvale
