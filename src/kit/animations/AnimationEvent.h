#pragma once

#include "platform/events/Event.h"

namespace thornvale {

struct AnimationEvent {
    /// On a timeline clip that stands on its last frame, and on a character's move container.
    static constexpr EventName COMPLETE{"animationComplete"};
    static constexpr EventName END{"animationEnd"};
};

} // namespace thornvale
