#pragma once

#include "kit/animations/AnimationPlay.h"

namespace thornvale {

/// The beaten Black Captain lets a name slip, with only the forest to hear.
class OutroBoss1 : public AnimationPlay {};

} // namespace thornvale
