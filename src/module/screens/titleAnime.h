#pragma once

#include "kit/animations/AnimationStop.h"

namespace thornvale {

/// The logo of the title screen, which drops in on its chains and is hauled away from the label "toMap".
class titleAnime : public AnimationStop {
protected:
    void _cue(int frame) override;
};

} // namespace thornvale
